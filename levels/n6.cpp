// Level 6: history, geography and culture, much of it seen from Spain.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// The level number is written twice: as the integer 6 and as the "06" that opens each counter
// text. Nothing derives one from the other, so renumbering the level means editing numeroNivel and
// all three strings. The part after the slash rises with difficulty: 10 for principiante, 15 for
// avanzado, 20 for experto. Each text ends in a space, which is part of the string. The value "n7"
// is plain text too, so the compiler won't notice if it stops matching a screen name. Designated
// initializers must follow the order in which the struct declares its members, so keep new entries
// in that order.
constexpr configNivel config{
    .numeroNivel = 6,
    .premio = 1200,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.principiante = "06/10 ", .avanzado = "06/15 ", .experto = "06/20 "},
    .pantallaSiguiente = "n7",
    .pedirBanner = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Rome and Hispania
    {"¿Qué río cruzó Julio César con sus tropas en el 49 a. C., desatando una guerra civil?", " El Rubicón", " El Tíber", " El Arno"},
    {"¿Qué emperador gobernaba Roma durante el gran incendio del año 64?", " Nerón", " Calígula", " Tiberio"},
    {"¿Qué gladiador encabezó una gran rebelión de esclavos contra la República romana?", " Espartaco", " Vercingétorix", " Catilina"},
    {"¿Cuál de estos emperadores romanos nació en Hispania?", " Trajano", " Constantino", " Vespasiano"},
    {"¿Qué ciudad actual fue la romana Caesaraugusta?", " Zaragoza", " Tarragona", " Cáceres"},
    {"¿Qué extraían los romanos en Las Médulas, en la provincia de León?", " Oro", " Sal", " Mármol"},
    // Middle Ages
    {"¿Qué ciudad fue capital del reino visigodo en Hispania?", " Toledo", " Burgos", " Salamanca"},
    {"¿Qué caudillo venció en Covadonga, según la tradición?", " Don Pelayo", " Don Rodrigo", " Fernán González"},
    {"¿Qué batalla de 1212 supuso una gran derrota para los almohades?", " Las Navas de Tolosa", " Guadalete", " Roncesvalles"},
    {"¿Qué rey visigodo abandonó el arrianismo y se convirtió al catolicismo?", " Recaredo", " Leovigildo", " Ataúlfo"},
    {"¿En qué siglo mató la peste negra a cerca de un tercio de los europeos, o incluso a más?", " En el XIV", " En el XI", " En el XII"},
    {"¿En qué guerra combatió Juana de Arco?", " En la de los Cien Años", " En la de los Treinta Años", " En la de las Dos Rosas"},
    // Twentieth-century Spain
    {"¿Qué larga batalla de la Guerra Civil empezó en julio de 1938, cuando los republicanos cruzaron un río?", " La del Ebro", " La del Jarama", " La de Brunete"},
    {"¿Qué capital de provincia tomaron los republicanos y volvieron a perder en el gélido invierno de 1937 a 1938?", " Teruel", " Huesca", " Soria"},
    {"¿Qué presidente del Gobierno ganó con la UCD las elecciones de 1977?", " Adolfo Suárez", " Leopoldo Calvo-Sotelo", " Carlos Arias Navarro"},
    {"¿En qué año se produjo el intento de golpe de Estado del 23-F?", " 1981", " 1977", " 1979"},
    // Wars and crises of the twentieth century
    {"¿En qué ciudad fue asesinado el archiduque Francisco Fernando en 1914?", " Sarajevo", " Belgrado", " Budapest"},
    {"¿Qué tratado fijó las condiciones de paz con Alemania tras la Primera Guerra Mundial?", " El de Versalles", " El de Trianón", " El de Locarno"},
    {"¿Con qué nombre se conoce el 24 de octubre de 1929, día de pánico en la Bolsa de Nueva York?", " Jueves Negro", " Viernes Negro", " Domingo Sangriento"},
    {"¿En qué país instaló la URSS los misiles que estuvieron a punto de causar una guerra nuclear en 1962?", " Cuba", " Nicaragua", " Vietnam"},
    {"¿Qué ciudad fue abastecida por un puente aéreo durante el bloqueo soviético de 1948 y 1949?", " Berlín", " Praga", " Varsovia"},
    {"¿Qué batalla enfrentó a franceses y alemanes durante casi diez meses de 1916?", " La de Verdún", " La del Marne", " La de Sedán"},
    // Spanish provinces, rivers and nature reserves
    {"¿En qué provincia está el parque nacional de Ordesa y Monte Perdido?", " Huesca", " Lérida", " Navarra"},
    {"¿Qué parque nacional protege un humedal de La Mancha?", " Las Tablas de Daimiel", " Monfragüe", " La Caldera de Taburiente"},
    {"¿En qué isla se visita el paisaje volcánico del parque nacional de Timanfaya?", " Lanzarote", " Fuerteventura", " La Gomera"},
    {"¿Por qué provincias se extiende principalmente el parque nacional de Doñana?", " Huelva y Sevilla", " Málaga y Granada", " Córdoba y Jaén"},
    {"¿A qué provincia pertenece Talavera de la Reina?", " Toledo", " Cáceres", " Ciudad Real"},
    {"Si viajas a Benavente, ¿en qué provincia estás?", " Zamora", " Palencia", " Valladolid"},
    {"¿Qué río asturiano es famoso por el descenso internacional en piragua que sale de Arriondas?", " El Sella", " El Nalón", " El Navia"},
    {"¿Qué río atraviesa la ciudad de Murcia?", " El Segura", " El Turia", " El Vinalopó"},
    // European capitals and rivers
    {"¿Qué río separa Buda de Pest?", " El Danubio", " El Elba", " El Vístula"},
    {"¿Qué capital europea está bañada por el Moldava?", " Praga", " Chisináu", " Bucarest"},
    {"¿Cuál es la capital de Eslovaquia?", " Bratislava", " Liubliana", " Zagreb"},
    {"¿De qué país es capital Helsinki?", " Finlandia", " Noruega", " Islandia"},
    {"¿Qué río pasa por Basilea, Estrasburgo y Colonia?", " El Rin", " El Ródano", " El Mosa"},
    {"¿En qué mar desemboca el Volga?", " En el Caspio", " En el Negro", " En el Báltico"},
    {"¿Qué río atraviesa Florencia bajo el Ponte Vecchio?", " El Arno", " El Po", " El Adigio"},
    // Maps
    {"En un mapa a escala 1:50 000, ¿qué distancia real representan 2 centímetros?", " 1 km", " 2,5 km", " 10 km"},
    {"En un mapa topográfico, unas curvas de nivel muy juntas indican…", " Una pendiente fuerte", " Un terreno muy llano", " Una vegetación espesa"},
    {"¿Cuál de estas escalas permite dibujar un pueblo con más detalle?", " 1:5000", " 1:25 000", " 1:200 000"},
    // Cinema
    {"¿Con qué película ganó Pedro Almodóvar el Óscar al mejor filme de habla no inglesa?", " Todo sobre mi madre", " Volver", " Tacones lejanos"},
    {"¿Qué actriz protagoniza \"Los otros\", de Alejandro Amenábar?", " Nicole Kidman", " Naomi Watts", " Rachel Weisz"},
    {"¿A qué catástrofe sobrevive la familia de \"Lo imposible\", de J. A. Bayona?", " A un tsunami", " A un accidente aéreo", " A una erupción"},
    {"¿Por qué película ganó Javier Bardem un Óscar en 2008?", " No es país para viejos", " Antes que anochezca", " Mar adentro"},
    {"¿Cómo se apellida la familia protagonista de \"El padrino\"?", " Corleone", " Soprano", " Montana"},
    {"¿Qué actor baila un twist con Uma Thurman en \"Pulp Fiction\"?", " John Travolta", " Bruce Willis", " Samuel L. Jackson"},
    {"¿En qué guerra transcurre \"Apocalypse Now\"?", " En la de Vietnam", " En la de Corea", " En la del Golfo"},
    {"¿Qué actriz española ganó un Óscar por \"Vicky Cristina Barcelona\"?", " Penélope Cruz", " Maribel Verdú", " Paz Vega"},
    {"¿Quién dirigió \"Kill Bill\" y \"Malditos bastardos\"?", " Quentin Tarantino", " Robert Rodriguez", " Guy Ritchie"},
    // Pop and rock
    {"¿Qué grupo español publicó en 1986 la canción \"Hijo de la Luna\"?", " Mecano", " Presuntos Implicados", " La Unión"},
    {"¿De qué banda zaragozana era cantante Enrique Bunbury?", " Héroes del Silencio", " Gabinete Caligari", " Radio Futura"},
    {"¿Con qué soprano cantó Freddie Mercury el tema \"Barcelona\"?", " Montserrat Caballé", " Victoria de los Ángeles", " Ainhoa Arteta"},
    {"¿En qué ciudad se formó el grupo U2?", " Dublín", " Glasgow", " Mánchester"},
    {"¿Quién es el guitarrista que firma con Mick Jagger los grandes éxitos de los Rolling Stones?", " Keith Richards", " Eric Clapton", " Pete Townshend"},
    {"¿Qué grupo español cantaba \"Devuélveme a mi chica\", la de los polvos picapica?", " Hombres G", " Los Secretos", " Duncan Dhu"},
    {"¿Qué canción de Queen mezcla balada, ópera y rock duro y nombra a Galileo?", " Bohemian Rhapsody", " We Are the Champions", " Somebody to Love"},
    // Literature
    {"¿En qué pueblo imaginario vive la familia Buendía de \"Cien años de soledad\"?", " Macondo", " Comala", " Santa María"},
    {"¿Qué novela de Julio Cortázar invita a leer sus capítulos saltando de uno a otro?", " Rayuela", " Ficciones", " El túnel"},
    {"¿Quién escribió \"Veinte poemas de amor y una canción desesperada\"?", " Pablo Neruda", " Mario Benedetti", " Octavio Paz"},
    {"¿Qué escritora es la autora de \"La casa de los espíritus\"?", " Isabel Allende", " Laura Esquivel", " Gabriela Mistral"},
    {"¿A qué poeta homenajearon en el tercer centenario de su muerte los autores de la generación del 27?", " A Góngora", " A Quevedo", " A Garcilaso"},
    {"¿Cuál de estos escritores pertenece a la generación del 98?", " Azorín", " Luis Cernuda", " Larra"},
    {"¿En qué país nació Rubén Darío, el gran poeta del modernismo?", " Nicaragua", " Venezuela", " Uruguay"},
    {"¿Qué novela de Vargas Llosa transcurre en un colegio militar de Lima?", " La ciudad y los perros", " La fiesta del Chivo", " La guerra del fin del mundo"},
    // Space flight
    {"¿Quién fue el primer ser humano que viajó al espacio?", " Yuri Gagarin", " Alan Shepard", " Alekséi Leónov"},
    {"¿Cómo se llamaba la perra que la URSS puso en órbita en 1957?", " Laika", " Belka", " Strelka"},
    {"¿Qué misión tuvo que renunciar a posarse en la Luna al estallar un tanque de oxígeno?", " Apolo 13", " Apolo 14", " Apolo 17"},
    {"¿Qué astronauta español voló en el transbordador Discovery en 1998?", " Pedro Duque", " Pablo Álvarez", " Emilio Herrera"},
    {"¿Quién se convirtió en 1963 en la primera mujer en el espacio?", " Valentina Tereshkova", " Svetlana Savítskaya", " Sally Ride"},
    // Spanish inventions
    {"¿Qué aparato inventó el ingeniero murciano Juan de la Cierva?", " El autogiro", " El hidroavión", " El dirigible"},
    {"¿Qué nave de propulsión eléctrica botó Isaac Peral en 1888?", " Un submarino", " Un rompehielos", " Un remolcador"},
    {"¿Qué artista diseñó el logotipo en forma de margarita de Chupa Chups?", " Salvador Dalí", " Joan Miró", " Eduardo Chillida"},
    // Geology
    {"¿Cómo se llama la acumulación de piedras y barro que arrastra y deposita un glaciar?", " Morrena", " Dolina", " Colada"},
    {"¿Qué nombre recibe cada una de las curvas pronunciadas que traza un río?", " Meandro", " Estuario", " Rápido"},
    {"¿Qué forma tiene el perfil típico de un valle excavado por un glaciar?", " De U", " De V", " De Y"},
    // Iberian animals
    {"La presa principal del lince ibérico es…", " El conejo", " La perdiz", " El corzo"},
    {"¿Cuál de estas aves de los Pirineos es un buitre?", " El quebrantahuesos", " El azor", " El milano real"},
    {"¿Cuál de estas aves es propia de los bosques de montaña del norte de España?", " El urogallo", " La avutarda", " El calamón"},
    {"¿Cómo se llama la cría del jabalí mientras conserva las listas claras del pelaje?", " Rayón", " Gazapo", " Lebrato"},
    // Energy
    {"En una central hidroeléctrica, ¿qué máquina gira empujada por el agua?", " Una turbina", " Un transformador", " Un condensador"},
    {"¿En qué unidad mide la factura de la luz la energía consumida?", " En kilovatios hora", " En voltios por segundo", " En amperios"},
    // Prehistory
    {"¿En qué provincia están los yacimientos de la sierra de Atapuerca?", " Burgos", " Soria", " Segovia"},
    {"¿Qué animales protagonizan el famoso techo pintado de la cueva de Altamira?", " Bisontes", " Mamuts", " Rinocerontes"},
    {"¿A qué grupo de homínidos pertenecía Lucy, cuyo esqueleto apareció en Etiopía en 1974?", " A los australopitecos", " A los neandertales", " A los cromañones"},
    // Algebra
    {"¿Cuánto vale 7 elevado a 0?", " 1", " 0", " 7"},
    {"Al multiplicar dos potencias de la misma base, ¿qué se hace con los exponentes?", " Se suman", " Se multiplican", " Se restan"},
    {"¿Cómo se llama una expresión algebraica de dos términos, como 3x + 5?", " Binomio", " Monomio", " Bicuadrada"},
    {"Suma por diferencia es igual a…", " Diferencia de cuadrados", " Suma de cuadrados", " Cuadrado de la diferencia"},
    {"¿Cuánto es 2 elevado a 5?", " 32", " 10", " 25"},
    // Computing
    {"¿Cuántos bits forman un byte?", " 8", " 10", " 16"},
    {"¿Qué memoria del ordenador pierde su contenido al cortarse la corriente?", " La RAM", " La ROM", " La flash"},
    {"¿Qué característica de un procesador se expresa en gigahercios?", " Su frecuencia de reloj", " Su consumo eléctrico", " Su capacidad de memoria"},
    {"¿Cuál de estas unidades de almacenamiento es la mayor?", " El terabyte", " El gigabyte", " El megabyte"},
    {"¿Qué distingue a una unidad SSD de un disco duro tradicional?", " No tiene piezas móviles", " Graba los datos con láser", " Necesita conexión a internet"},
    // Institutions
    {"¿Cuántas estrellas tiene la bandera de la Unión Europea?", " 12", " 15", " 27"},
    {"¿En qué ciudad está la sede central de la ONU?", " Nueva York", " Washington", " Bruselas"},
    {"¿Cuál de estos países tiene derecho de veto en el Consejo de Seguridad de la ONU?", " Francia", " Alemania", " Japón"},
    {"¿Qué organismo de la ONU declara los lugares Patrimonio de la Humanidad?", " La Unesco", " El Acnur", " La FAO"},
    {"Según la Constitución, ¿con qué iniciativa puede el Congreso derribar al Gobierno y elegir otro presidente?", " La moción de censura", " La cuestión de confianza", " La interpelación urgente"},
    {"¿Qué alto comisionado de las Cortes puede supervisar la actividad de la Administración?", " El Defensor del Pueblo", " El fiscal general del Estado", " El delegado del Gobierno"},
    {"¿En qué año ingresó España en la Comunidad Económica Europea?", " 1986", " 1982", " 1992"},
});

} // namespace

// config and banco sit in the unnamed namespace, so the other level file can reuse both names
// without a clash, while n6 is placed outside it, directly in zoravin. A const object at namespace
// scope has internal linkage unless an earlier declaration makes it extern, so other files can
// link to n6 only through such a declaration. Both arguments are constexpr: repartir has already
// run at compile time, and the two objects are ready before any dynamic initialization starts.
// Building n6 therefore doesn't depend on the order in which source files are initialized, and
// both arguments last until the program ends.
const Nivel n6{config, banco};

} // namespace zoravin
