// Level 5: science, history and geography from school.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Compared with level 4, premio rises from 600 to 1000 and multiplicadorAzar drops from 99 to 98,
// so a block copied from a neighbouring level needs each number checked, not just numeroNivel. The
// level number appears in four places, once as 5 and three times as the "05" prefix, and nothing
// ties them together: with numeroNivel changed alone, the counters would still read "05/10 ",
// "05/15 " and "05/20 ". The chain goes on to "n6" by text alone. As in level 4, pedirBanner is
// left to its default.
constexpr configNivel config{
    .numeroNivel = 5,
    .premio = 1000,
    .multiplicadorAzar = 98,
    .contadorPorDificultad = {.principiante = "05/10 ", .avanzado = "05/15 ", .experto = "05/20 "},
    .pantallaSiguiente = "n6",
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Energy and the Earth
    {"¿Qué energía renovable calienta la mayoría de los hogares de Islandia?", " La geotérmica", " La solar", " La mareomotriz"},
    {"¿Qué elemento sirve de combustible en la mayoría de las centrales nucleares?", " El uranio", " El titanio", " El radón"},
    {"¿Cuál es el componente principal del gas natural?", " El metano", " El butano", " El propano"},
    {"¿Qué línea imaginaria atraviesa la provincia de Castellón?", " El meridiano de Greenwich", " El trópico de Cáncer", " El trópico de Capricornio"},
    {"La distancia en grados entre un lugar y el ecuador es su…", " Latitud", " Longitud", " Altitud"},
    // History of computing
    {"¿Qué matemático británico, padre de la informática, ayudó a descifrar los mensajes de la máquina Enigma?", " Alan Turing", " George Boole", " Bertrand Russell"},
    {"¿Qué hija de lord Byron es recordada como pionera de la programación?", " Ada Lovelace", " Grace Hopper", " Mary Shelley"},
    {"¿Con quién fundó Bill Gates la empresa Microsoft?", " Con Paul Allen", " Con Steve Wozniak", " Con Larry Page"},
    {"¿Cómo se llamaba el ordenador de casi treinta toneladas que se presentó en Estados Unidos en 1946?", " ENIAC", " Altair", " Commodore"},
    {"¿Qué red estadounidense, puesta en marcha en 1969, fue el germen de internet?", " Arpanet", " Ethernet", " Usenet"},
    {"Antes de los transistores, ¿qué componentes llenaban por miles los primeros ordenadores electrónicos?", " Válvulas de vacío", " Circuitos integrados", " Diodos led"},
    // Astronomy
    {"¿Cuáles son los dos elementos más abundantes en el Sol?", " Hidrógeno y helio", " Oxígeno y carbono", " Nitrógeno y azufre"},
    {"¿Qué astro fue clasificado como planeta enano en 2006?", " Plutón", " Tritón", " Ganímedes"},
    {"¿Entre las órbitas de qué planetas se extiende el cinturón principal de asteroides?", " Marte y Júpiter", " Venus y la Tierra", " Saturno y Urano"},
    {"¿Cómo se llama cada uno de los dos momentos del año en que el día y la noche duran casi lo mismo en todo el mundo?", " Equinoccio", " Solsticio", " Plenilunio"},
    {"¿Qué nombre recibe el punto de la órbita terrestre más próximo al Sol?", " Perihelio", " Afelio", " Cenit"},
    {"¿Cómo se llama la capa más externa de la atmósfera del Sol?", " Corona", " Fotosfera", " Cromosfera"},
    // Classic films
    {"¿En qué película regenta Humphrey Bogart un café llamado Rick's?", " Casablanca", " El halcón maltés", " Cayo Largo"},
    {"¿Cómo se llama la plantación de Escarlata en Lo que el viento se llevó?", " Tara", " Manderley", " La Ponderosa"},
    {"¿Quién dirigió y protagonizó la película Ciudadano Kane?", " Orson Welles", " John Huston", " Laurence Olivier"},
    {"¿Qué actriz mira el escaparate de una joyería al comienzo de Desayuno con diamantes?", " Audrey Hepburn", " Marilyn Monroe", " Elizabeth Taylor"},
    {"¿Qué actor compite en una carrera de cuadrigas en la película Ben-Hur, de 1959?", " Charlton Heston", " Kirk Douglas", " Burt Lancaster"},
    {"En El mago de Oz, ¿qué quiere pedirle al mago el Espantapájaros?", " Un cerebro", " Un corazón", " Un poco de valor"},
    {"¿Qué actor, fallecido a los 24 años, protagonizó Rebelde sin causa?", " James Dean", " Montgomery Clift", " Steve McQueen"},
    // Chemistry
    {"¿Qué dos metales forman el bronce tradicional?", " Cobre y estaño", " Hierro y níquel", " Plomo y cinc"},
    {"El acero es una aleación de hierro y…", " Carbono", " Calcio", " Aluminio"},
    {"¿Qué partícula del átomo tiene carga eléctrica negativa?", " El electrón", " El protón", " El neutrón"},
    {"¿Qué método separa el agua del aceite con solo dejarlos reposar?", " La decantación", " La destilación", " La cristalización"},
    {"En un vaso de agua con azúcar disuelto, el azúcar es el…", " Soluto", " Disolvente", " Catalizador"},
    // Spanish literature
    {"¿Qué pareja de enamorados recurre a la alcahueta Celestina?", " Calisto y Melibea", " Tristán e Isolda", " Amadís y Oriana"},
    {"¿Qué poeta del siglo XV escribió unas célebres coplas a la muerte de su padre?", " Jorge Manrique", " Juan de Mena", " El marqués de Santillana"},
    {"¿Cómo se llama el consejero que le cuenta historias al conde Lucanor?", " Patronio", " Sempronio", " Crispín"},
    {"¿Qué ciudad se esconde tras la Vetusta de La Regenta?", " Oviedo", " Santander", " Zamora"},
    {"¿Quién narró el siglo XIX español en los Episodios nacionales?", " Benito Pérez Galdós", " Vicente Blasco Ibáñez", " Emilia Pardo Bazán"},
    {"¿En qué poema de Espronceda navega un velero con diez cañones por banda?", " Canción del pirata", " El estudiante de Salamanca", " Canto a Teresa"},
    {"¿Qué escritor ilustrado es famoso por fábulas como La lechera o La cigarra y la hormiga?", " Samaniego", " Jovellanos", " Moratín"},
    // Minerals
    {"¿Qué metal se obtiene de la bauxita?", " Aluminio", " Plomo", " Cobre"},
    {"¿Qué metal se extrajo durante siglos del cinabrio de las minas de Almadén?", " Mercurio", " Estaño", " Wolframio"},
    {"¿Qué mineral amarillo y brillante recibe el apodo de oro de los tontos?", " La pirita", " La galena", " La malaquita"},
    {"¿Qué gema es una variedad violeta del cuarzo?", " La amatista", " El zafiro", " La turquesa"},
    {"¿Qué metal se obtiene sobre todo de la hematites?", " Hierro", " Plata", " Níquel"},
    // Roman numerals
    {"En la fachada de un edificio se lee MCMXLIV. ¿Qué año es?", " 1944", " 1964", " 1946"},
    {"¿Cómo se escribe el año 2019 en números romanos?", " MMXIX", " MMXXI", " MCMXIX"},
    // World capitals
    {"¿Cuál es la capital de Canadá?", " Ottawa", " Toronto", " Montreal"},
    {"¿Qué capital sudamericana se construyó de nueva planta y se inauguró en 1960?", " Brasilia", " Caracas", " Montevideo"},
    {"¿De qué país es capital Tegucigalpa?", " Honduras", " Nicaragua", " El Salvador"},
    {"¿Qué ciudad es la capital de Paraguay?", " Asunción", " Quito", " Rosario"},
    // Animals
    {"¿Cuántos corazones tiene un pulpo?", " 3", " 4", " 8"},
    {"¿En cuál de estos animales es el macho el que incuba los huevos en una bolsa de su vientre?", " El caballito de mar", " El pez payaso", " La tortuga boba"},
    {"El esqueleto de los tiburones está hecho de…", " Cartílago", " Hueso", " Quitina"},
    {"¿Cuál de estos animales es un anfibio?", " La salamandra", " La salamanquesa", " El galápago"},
    {"¿Qué cetáceo del Ártico luce un largo colmillo en espiral?", " El narval", " La beluga", " El cachalote"},
    {"¿Qué reptil puede mover cada ojo en una dirección distinta y caza disparando la lengua?", " El camaleón", " La iguana", " El varano"},
    {"¿Cómo mata una boa a sus presas?", " Apretándolas con el cuerpo", " Inyectándoles veneno", " Golpeándolas con la cola"},
    // Geometry and equations
    {"Los catetos de un triángulo rectángulo miden 6 y 8 cm. ¿Cuánto mide la hipotenusa?", " 10 cm", " 12 cm", " 14 cm"},
    {"Si 3x + 5 = 26, ¿cuánto vale x?", " 7", " 6", " 9"},
    {"¿Qué se calcula al multiplicar el número pi por el cuadrado del radio?", " El área del círculo", " La longitud de la circunferencia", " El volumen de la esfera"},
    {"Una vela triangular mide 4 metros de base y 9 de altura. ¿Cuántos metros cuadrados tiene?", " 18", " 13", " 36"},
    {"El doble de un número, menos 6, es igual a 20. ¿Qué número es?", " 13", " 7", " 10"},
    // Spanish history
    {"¿A qué potencia derrotó la Liga Santa en la batalla de Lepanto?", " Al Imperio otomano", " Al reino de Inglaterra", " A la República de Venecia"},
    {"¿Con qué apodo se conoce la Constitución de Cádiz de 1812?", " La Pepa", " La Gloriosa", " La Nonata"},
    {"¿A qué monasterio extremeño se retiró Carlos I tras abdicar?", " Al de Yuste", " Al de Guadalupe", " Al de Tentudía"},
    {"¿Qué rey envió contra Inglaterra la llamada Armada Invencible?", " Felipe II", " Carlos I", " Felipe IV"},
    {"¿En qué localidad andaluza derrotó el general Castaños al ejército francés en 1808?", " En Bailén", " En Antequera", " En Lucena"},
    // Rivers of Spain
    {"¿Qué río desemboca en el Atlántico junto a Lisboa?", " El Tajo", " El Duero", " El Guadiana"},
    {"¿De qué río es afluente el Pisuerga?", " Del Duero", " Del Ebro", " Del Miño"},
    {"¿Qué río nace en la sierra de Cazorla?", " El Guadalquivir", " El Guadiana", " El Júcar"},
    {"¿Qué río pasa por Mérida y por Badajoz?", " El Guadiana", " El Alagón", " El Tiétar"},
    {"Según el dicho, el Miño lleva la fama, pero ¿qué afluente suyo lleva el agua?", " El Sil", " El Tambre", " El Eo"},
    {"¿Cuál de estos ríos vierte sus aguas en el Ebro?", " El Jalón", " El Genil", " El Tormes"},
    // Ancient Greece
    {"¿A quiénes vencieron los atenienses en la batalla de Maratón?", " A los persas", " A los espartanos", " A los macedonios"},
    {"¿Qué rey espartano defendió el paso de las Termópilas con sus trescientos?", " Leónidas", " Menelao", " Agesilao"},
    {"¿Cómo se llamaba el caballo de Alejandro Magno?", " Bucéfalo", " Incitato", " Babieca"},
    {"¿Qué filósofo fue condenado en Atenas a beber cicuta?", " Sócrates", " Diógenes", " Epicuro"},
    {"¿Qué filósofo expuso el mito de la caverna?", " Platón", " Aristóteles", " Pitágoras"},
    {"¿Qué filósofo fue maestro del joven Alejandro Magno?", " Aristóteles", " Demócrito", " Tales de Mileto"},
    {"¿Qué les falta hoy tanto a la Venus de Milo como a la Victoria de Samotracia?", " Los brazos", " Las piernas", " Las cabezas"},
    {"¿Qué rey de la mitología convertía en oro todo lo que tocaba?", " Midas", " Minos", " Egeo"},
    {"Según el mito, ¿qué fue lo único que quedó dentro de la caja de Pandora?", " La esperanza", " La envidia", " La sabiduría"},
    {"¿Quién fue condenado a empujar eternamente una roca montaña arriba?", " Sísifo", " Prometeo", " Narciso"},
    {"¿Qué fueron a buscar Jasón y los argonautas?", " El vellocino de oro", " El cuerno de la abundancia", " El cinturón de Hipólita"},
    {"¿Quién resolvió el enigma de la Esfinge de Tebas?", " Edipo", " Teseo", " Orfeo"},
    // Middle Ages
    {"¿Qué rey de los francos fue coronado emperador en Roma en la Navidad del año 800?", " Carlomagno", " Clodoveo", " Pipino el Breve"},
    {"¿Qué ciudad, meta de su expedición, tomaron los caballeros de la primera cruzada en 1099?", " Jerusalén", " Damasco", " Alejandría"},
    {"En el feudalismo, ¿cómo se llamaba quien juraba fidelidad a un señor a cambio de tierras y protección?", " Vasallo", " Burgués", " Juglar"},
    {"¿Qué rey inglés se enfrentó a Saladino en la tercera cruzada?", " Ricardo Corazón de León", " Guillermo el Conquistador", " Juan sin Tierra"},
    // Second World War
    {"¿Qué militar alemán fue apodado el Zorro del Desierto?", " Erwin Rommel", " Heinz Guderian", " Friedrich Paulus"},
    {"¿Qué primer ministro británico ofreció a su país sangre, esfuerzo, lágrimas y sudor en 1940?", " Winston Churchill", " Neville Chamberlain", " Clement Attlee"},
    {"¿Qué general encabezó desde Londres la Francia Libre?", " Charles de Gaulle", " Philippe Pétain", " Ferdinand Foch"},
    // Painting
    {"¿Qué técnica consiste en pintar sobre un muro con el enlucido todavía húmedo?", " El fresco", " El óleo", " El pastel"},
    {"¿Cómo se llama un cuadro que representa frutas, vasijas y otros objetos inanimados?", " Bodegón", " Marina", " Tríptico"},
    {"¿En qué ciudad está la sede principal del museo del Hermitage?", " San Petersburgo", " Moscú", " Viena"},
    {"En el círculo cromático tradicional de los pintores, ¿cuál es el complementario del azul?", " El naranja", " El verde", " El violeta"},
    // Spanish geography and institutions
    {"¿Qué institución puede anular una ley aprobada por las Cortes?", " El Tribunal Constitucional", " El Tribunal Supremo", " El Consejo de Estado"},
    {"¿Qué institución gobierna la isla de Gran Canaria?", " El cabildo", " La diputación", " El concejo"},
    {"¿Qué palacio madrileño es la residencia oficial del presidente del Gobierno?", " La Moncloa", " La Zarzuela", " El Pardo"},
    {"¿A quiénes se vota directamente en las elecciones municipales de una ciudad española?", " A los concejales", " A los senadores", " A los diputados provinciales"},
    // World geography
    {"¿En qué país se extiende el desierto de Atacama?", " Chile", " México", " Colombia"},
    {"¿Qué océano baña las costas de Madagascar?", " El Índico", " El Atlántico", " El Pacífico"},
    {"¿Qué desierto comparten China y Mongolia?", " El de Gobi", " El de Kalahari", " El de Mojave"},
    {"¿Qué continente atraviesan el ecuador y los dos trópicos, además del meridiano cero?", " África", " Asia", " América"},
});

} // namespace

// A row's right answer is marked by its position alone, so swapping two answers in the table
// changes the solution without any compile error. The text can't serve as a key: " Aristóteles" is
// a wrong answer for the myth of the cave and the right one for Alexander's teacher, and " El
// Guadiana" plays both parts among the rivers. Rows with sums have to be worked out again by hand
// when edited: 3x + 5 = 26 leaves 3x = 21, so x is 7, and MCMXLIV adds up as 1000 + 900 + 40 + 4 =
// 1944. Both arguments have static storage, so they last as long as the program.
const Nivel n5{config, banco};

} // namespace zoravin
