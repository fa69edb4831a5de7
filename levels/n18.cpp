// Level 18: television, music, zoology and the ancient world.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// The level number is written by hand in more than one place, and the compiler does not check that
// they agree: 18 in numeroNivel, again inside the text "18/20 ", while pantallaSiguiente names the
// following level, "n19". Renumbering or moving the level means changing them together. The
// counter text ends in a space, which is part of the string. Only experto is given a counter here;
// whatever else that inner struct holds keeps its default, as does a field left out of this list,
// such as pedirBanner, which level 19 sets. Designated initializers must follow the order in which
// configNivel declares its members, so a new field cannot go just anywhere.
constexpr configNivel config{
    .numeroNivel = 18,
    .premio = 6700,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.experto = "18/20 "},
    .pantallaSiguiente = "n19",
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Laws of chemistry
    {"¿Qué químico francés, que enseñó en Segovia, enunció la ley de las proporciones definidas?", " Proust", " Berthollet", " Dumas"},
    {"¿Cuál de estas leyes de la química formuló John Dalton?", " La de las proporciones múltiples", " La de la conservación de la masa", " La de acción de masas"},
    {"¿Quién corrigió en 1873 la ecuación de los gases ideales para tener en cuenta el volumen de las moléculas y su atracción?", " Van der Waals", " Van 't Hoff", " Arrhenius"},
    {"¿En qué año propuso Avogadro que volúmenes iguales de gases, en las mismas condiciones, contienen igual número de moléculas?", " En 1811", " En 1774", " En 1869"},
    {"¿Quién enunció en 1808 la ley de los volúmenes de combinación de los gases?", " Gay-Lussac", " Lavoisier", " Le Chatelier"},
    {"¿Qué ley dice que un gas escapa por un orificio tanto más deprisa cuanto más ligeras son sus moléculas?", " La de Graham", " La de Henry", " La de Charles"},
    // Winds
    {"¿Qué viento frío y seco baja por el valle del Ródano hasta el Mediterráneo?", " El mistral", " El siroco", " El lebeche"},
    // Egypt, Mesopotamia, the Phoenicians and the Bible
    {"¿A qué reina está dedicado, junto con la diosa Hathor, el menor de los dos templos excavados en la roca en Abu Simbel?", " A Nefertari", " A Nefertiti", " A Hatshepsut"},
    {"¿Quiénes vivían en el poblado egipcio de Deir el-Medina?", " Los artesanos de las tumbas reales", " Los mineros del oro de Nubia", " Los guardias del faraón"},
    {"¿Qué era el “senet” de los antiguos egipcios?", " Un juego de mesa", " Un instrumento musical", " Un pan de cebada"},
    {"¿Sobre qué antigua capital egipcia se levanta la actual Luxor?", " Sobre Tebas", " Sobre Menfis", " Sobre Sais"},
    {"En el siglo VII a. C., ¿qué rey asirio reunió en Nínive una gran biblioteca de tablillas?", " Asurbanipal", " Salmanasar I", " Sargón II"},
    {"¿Qué rey de Babilonia mandó levantar la puerta de Istar, revestida de ladrillos azules?", " Nabucodonosor II", " Hammurabi", " Nabonido"},
    {"¿De dónde obtenían los fenicios su famoso tinte púrpura?", " De un caracol marino", " De la raíz de un arbusto", " De un insecto del roble"},
    {"¿Qué ciudad fenicia, construida en una isla, resistió siete meses el asedio de Alejandro Magno?", " Tiro", " Sidón", " Biblos"},
    {"¿Qué aspecto tenían los “lamassu” que guardaban las puertas de los palacios asirios?", " Toros alados con cabeza humana", " Serpientes con cabeza de águila", " Escorpiones con cabeza de león"},
    {"¿Quién fue elegido por sorteo para ocupar el puesto de Judas Iscariote entre los doce apóstoles?", " Matías", " Bernabé", " Esteban"},
    {"El jefe de publicanos que se subió a un sicómoro para ver pasar a Jesús se llamaba...", " Zaqueo", " Nicodemo", " Jairo"},
    {"El autor del Apocalipsis cuenta que tuvo sus visiones en la isla de...", " Patmos", " Malta", " Samotracia"},
    // Cartoons
    {"¿Cómo se llama el zorro a cuyos lomos viaja el protagonista de “David el Gnomo”?", " Swift", " Flash", " Rusty"},
    {"¿Qué animal es Rigodón, el mayordomo de “La vuelta al mundo de Willy Fog”?", " Un gato", " Un zorro", " Un perro"},
    {"¿Qué villano de “Mazinger Z” es mitad hombre y mitad mujer?", " El barón Ashler", " El conde Brocken", " El duque Gorgon"},
    {"¿Cómo se llama el pequeño robot rojo que acompaña a Telémaco en “Ulises 31”?", " Nono", " Shirka", " Orbi"},
    {"¿Qué futbolista de la serie “Campeones: Oliver y Benji” es famoso por su tiro del tigre?", " Mark Lenders", " Julian Ross", " Philip Callahan"},
    // Voyages of discovery
    {"¿Qué nombre dio Colón al fuerte construido con los restos de la nao Santa María?", " La Navidad", " La Isabela", " Santo Tomás"},
    // Television series
    {"¿De qué planeta procede el peludo protagonista de la serie “ALF”?", " De Melmac", " De Ork", " De Gallifrey"},
    {"¿Qué número tiene el vuelo de Oceanic que se estrella al comienzo de “Perdidos”?", " El 815", " El 316", " El 423"},
    {"¿Cómo se llama el barco en el que vive Chanquete en “Verano azul”?", " La Dorada", " La Gaviota", " La Caracola"},
    // Literature and motor sport
    {"¿Qué dama de la corte japonesa escribió “La historia de Genji”?", " Murasaki Shikibu", " Sei Shonagon", " Ono no Komachi"},
    {"¿Qué piloto fue proclamado campeón del mundo de Fórmula 1 a título póstumo en 1970?", " Jochen Rindt", " Jim Clark", " Bruce McLaren"},
    // Science fiction and fantasy films
    {"¿Cómo se llama el robot que acompaña a Klaatu en “Ultimátum a la Tierra”?", " Gort", " Robby", " Tobor"},
    {"¿Con qué obra de Shakespeare se emparenta el argumento de la película “Planeta prohibido”?", " La tempestad", " El rey Lear", " Cuento de invierno"},
    {"¿Quién animó, fotograma a fotograma, los esqueletos de “Jasón y los argonautas”?", " Ray Harryhausen", " Willis O'Brien", " Rick Baker"},
    {"¿A qué edad deben morir los habitantes de la ciudad en la película “La fuga de Logan”?", " A los 30 años", " A los 40 años", " A los 50 años"},
    {"¿Qué actriz acaba en la mano del gorila en el “King Kong” de 1933?", " Fay Wray", " Elsa Lanchester", " Myrna Loy"},
    {"¿Quién dirigió en 1954 la primera película de Godzilla?", " Ishiro Honda", " Kaneto Shindo", " Kon Ichikawa"},
    {"¿Cómo se llama el orangután que es ministro de Ciencia en “El planeta de los simios”, de 1968?", " Zaius", " Cornelius", " Lucius"},
    {"¿Por dónde navega el submarino Proteus en la película “Viaje alucinante”?", " Por el interior de un cuerpo humano", " Por un mar subterráneo", " Por el océano de otro planeta"},
    {"¿Qué actor encarnó al sacerdote resucitado de “La momia” en 1932?", " Boris Karloff", " Bela Lugosi", " Claude Rains"},
    // Baroque music, opera and zarzuela
    {"¿Quién compuso la ópera “La coronación de Popea”?", " Monteverdi", " Pergolesi", " Frescobaldi"},
    {"¿En qué ciudad fue Bach cantor de la iglesia de Santo Tomás durante veintisiete años?", " En Leipzig", " En Weimar", " En Eisenach"},
    {"¿Dónde se estrenó “El Mesías” de Händel en 1742?", " En Dublín", " En Londres", " En Hamburgo"},
    {"¿Qué músico de Luis XIV murió de gangrena tras golpearse un pie con el bastón con que marcaba el compás?", " Lully", " Couperin", " Charpentier"},
    {"¿Qué compositor inglés escribió la ópera “Dido y Eneas”?", " Henry Purcell", " William Byrd", " John Dowland"},
    {"¿Para qué instrumento escribió Bach las “Variaciones Goldberg”?", " Para el clave", " Para el laúd", " Para el violonchelo"},
    {"¿Con qué nombre se hizo célebre el cantante Carlo Broschi, que aliviaba con su voz la melancolía de Felipe V?", " Farinelli", " Senesino", " Caffarelli"},
    {"¿A qué ópera de Verdi pertenece el coro “Va, pensiero”?", " Nabucco", " Aida", " Rigoletto"},
    {"¿Qué ópera dejó Puccini sin terminar y fue completada por Franco Alfano?", " Turandot", " Tosca", " Manon Lescaut"},
    {"¿Cuál es la segunda de las cuatro óperas de “El anillo del nibelungo”, de Wagner?", " La valquiria", " Sigfrido", " El oro del Rin"},
    {"La música de la zarzuela “La verbena de la Paloma” es obra de:", " Tomás Bretón", " Ruperto Chapí", " Federico Chueca"},
    {"La romanza “No puede ser”, de Pablo Sorozábal, pertenece a:", " La tabernera del puerto", " La del manojo de rosas", " Katiuska"},
    {"¿Qué compositor, autor de más de quinientas sonatas para teclado, murió en Madrid en 1757?", " Domenico Scarlatti", " Luigi Boccherini", " Arcangelo Corelli"},
    // Video games and television
    {"En el primer “BioShock”, ¿cómo se llama la ciudad construida en el fondo del mar?", " Rapture", " Columbia", " Dunwall"},
    {"¿Qué inteligencia artificial promete una tarta a la protagonista del videojuego “Portal”?", " GLaDOS", " SHODAN", " Cortana"},
    {"¿Qué corporación extrae la energía del planeta en “Final Fantasy VII”?", " Shinra", " Umbrella", " Abstergo"},
    {"¿Qué estudio español creó en 1998 el videojuego de estrategia “Commandos”?", " Pyro Studios", " Dinamic Multimedia", " Rebel Act"},
    {"¿A cuántos colosos hay que derrotar en “Shadow of the Colossus”?", " A dieciséis", " A trece", " A nueve"},
    {"¿Cómo se llaman los diminutos seres verdes que comparten las cuevas con los Fraguel?", " Curris", " Goris", " Snorkels"},
    // Futurama
    {"En la serie “Futurama”, ¿cuál es el apellido del robot Bender?", " Rodríguez", " Hernández", " Gutiérrez"},
    {"En la serie “Futurama”, ¿cómo se llama el perro que se queda esperando a Fry ante la pizzería?", " Seymour", " Yancy", " Scruffy"},
    {"En la serie “Futurama”, ¿en qué disciplina fue atleta olímpico el burócrata Hermes Conrad?", " En limbo", " En bobsleigh", " En esgrima"},
    {"En la serie “Futurama”, ¿de qué planeta procede el doctor Zoidberg?", " De Decapod 10", " De Omicron Persei 8", " De Amphibios 9"},
    {"En la serie “Futurama”, ¿de qué son los excrementos de Mordisquitos, que sirven de combustible a las naves?", " De materia oscura", " De antimateria", " De plutonio"},
    {"En la serie “Futurama”, ¿qué contiene la lata por la que Fry paga una fortuna en una subasta?", " Anchoas", " Sardinas", " Berberechos"},
    // Geography of the Americas
    {"¿Cómo se llaman las mesetas de paredes verticales que, como el Roraima, se alzan sobre la Gran Sabana venezolana?", " Tepuyes", " Yungas", " Bofedales"},
    {"¿Qué región selvática interrumpe la carretera Panamericana entre Panamá y Colombia?", " El Darién", " El Petén", " La Mosquitia"},
    {"¿En qué cordillera andina se alza el nevado Huascarán?", " En la Blanca", " En la Negra", " En la Real"},
    // Voyages of discovery
    {"¿En cuál de sus viajes llegó Colón a la isla de Trinidad y al golfo de Paria?", " En el tercero", " En el segundo", " En el cuarto"},
    {"¿Qué enviado de los reyes apresó a Colón en 1500 y lo mandó encadenado a España?", " Francisco de Bobadilla", " Nicolás de Ovando", " Juan de Aguado"},
    // Painting
    {"En el cuadro “Las hilanderas”, ¿qué mito se representa?", " El de Aracne", " El de Ariadna", " El de Dafne"},
    {"¿Qué dos santos depositan el cuerpo en la tumba en “El entierro del conde de Orgaz”?", " San Esteban y san Agustín", " San Lorenzo y san Jerónimo", " San Ildefonso y san Andrés"},
    // Voyages of discovery
    {"¿Qué navegante se adentró en el Río de la Plata en 1516 y murió en sus orillas?", " Juan Díaz de Solís", " Diego de Lepe", " Alonso de Ojeda"},
    // Symphonists
    {"¿A qué familia de la nobleza sirvió Haydn como maestro de capilla durante unos treinta años?", " A los Esterházy", " A los Lobkowitz", " A los Lichnowsky"},
    {"¿Qué sinfonía de Mahler es conocida como “de los mil” por la multitud de intérpretes que exige?", " La octava", " La quinta", " La segunda"},
    {"¿Qué ciudad da nombre a la séptima sinfonía de Shostakóvich?", " Leningrado", " Stalingrado", " Sebastopol"},
    {"¿Quién compuso la “Sinfonía fantástica”, que acaba con un aquelarre?", " Hector Berlioz", " César Franck", " Georges Bizet"},
    {"¿Qué autor de siete sinfonías compuso también “El cisne de Tuonela”?", " Jean Sibelius", " Edvard Grieg", " Carl Nielsen"},
    // Atmosphere and solar radiation
    {"¿En qué capa de la atmósfera, situada entre unos 50 y 85 kilómetros de altura, se forman las nubes noctilucentes?", " En la mesosfera", " En la estratosfera", " En la exosfera"},
    {"¿Cómo se llama la proporción de la radiación solar que refleja una superficie?", " Albedo", " Irradiancia", " Insolación"},
    {"¿Qué tipo de radiación ultravioleta tiene la longitud de onda más corta?", " La UVC", " La UVB", " La UVA"},
    // Zoology
    {"¿Qué animal mastica con un aparato llamado “linterna de Aristóteles”?", " El erizo de mar", " El cangrejo ermitaño", " La sepia"},
    {"¿Cómo se llama la cinta de dientecillos con la que los caracoles raspan su alimento?", " Rádula", " Lígula", " Fúrcula"},
    {"¿Con qué apéndices inyectan su veneno las arañas?", " Con los quelíceros", " Con los pedipalpos", " Con las hileras"},
    {"¿Qué animales filtran el agua gracias a unas células con flagelo llamadas coanocitos?", " Las esponjas", " Las medusas", " Los mejillones"},
    {"¿A qué filo pertenecen las tenias y las planarias?", " Al de los platelmintos", " Al de los nematodos", " Al de los anélidos"},
    {"¿Cómo se llama el anillo abultado con el que la lombriz de tierra fabrica el capullo de sus huevos?", " Clitelo", " Telson", " Escólex"},
    {"¿Qué función cumplen los tubos de Malpighi en los insectos?", " La excreción", " La respiración", " La audición"},
    {"¿De qué se alimenta un animal mirmecófago?", " De hormigas", " De caracoles", " De hongos"},
    {"¿Cuál de estos mamíferos es un perisodáctilo, como el caballo?", " El tapir", " El hipopótamo", " El okapi"},
    {"¿A qué grupo de artrópodos pertenece la cochinilla de la humedad, o bicho bola?", " A los crustáceos", " A los miriápodos", " A los insectos"},
    {"¿Con qué nombre corriente se conoce a los quilópodos?", " Ciempiés", " Milpiés", " Tijeretas"},
    {"¿Cuál de estos animales marinos pertenece, como nosotros, al filo de los cordados?", " La ascidia", " La anémona", " La holoturia"},
    {"¿Cómo se llama cada una de las unidades que forman el ojo compuesto de un insecto?", " Omatidio", " Espiráculo", " Estatocisto"},
    {"¿Qué cavidad del estómago de los rumiantes segrega los jugos gástricos?", " El cuajar", " El libro", " La redecilla"},
    {"¿Para qué le sirve a la euglena el orgánulo llamado estigma?", " Para orientarse según la luz", " Para expulsar el agua sobrante", " Para almacenar reservas"},
    // Climate and African capitals
    {"En un mapa climático, ¿qué tienen en común los puntos unidos por una isoyeta?", " La cantidad de precipitación", " El número de horas de sol", " La velocidad del viento"},
    {"¿Qué viento cálido y seco desciende por la ladera oriental de las Montañas Rocosas?", " El chinook", " El pampero", " El harmatán"},
    {"¿Cuál es la capital de Burkina Faso?", " Uagadugú", " Niamey", " Nuakchot"},
    {"¿De qué país es capital Asmara, famosa por su arquitectura italiana de los años treinta?", " De Eritrea", " De Somalia", " De Libia"},
    {"¿Qué ciudad es la capital de Lesoto?", " Maseru", " Mbabane", " Gaborone"},
    {"¿Qué corriente marina fría contribuye a la aridez de la costa de Namibia?", " La de Benguela", " La de las Agujas", " La de Humboldt"},
});

} // namespace

// Joins the settings and the question bank into the level object. Both arguments are constexpr, so
// repartir has already run during compilation and a row it cannot process there stops the build;
// nothing here depends on the start-up order of other files. In each row position alone marks the
// right answer: for Lesotho, " Maseru" comes first after the question, then the wrong " Mbabane"
// and " Gaborone", so swapping answers changes which one counts. Every answer begins with a space,
// and new rows should keep it. A namespace-scope const is private to its file unless an extern
// declaration comes first, so other files can reach n18 only through such a declaration.
const Nivel n18{config, banco};

} // namespace zoravin
