// Level 8: science, geography, history and the arts.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Builds one level as a single constant object from two parts, a row of settings and a bank of
// questions. Both parts are constexpr, so repartir works through the rows at compile time, and an
// error in that step stops the build instead of showing up in play. In a row only position tells
// the right answer from the wrong ones: swapping two answers still compiles. The answers here
// start with a blank and the questions do not. The level number is written by hand in numeroNivel,
// in the three counters and in the object's name, and pantallaSiguiente carries the next one, so
// renumbering must touch them all.
constexpr configNivel config{
    .numeroNivel = 8,
    .premio = 1600,
    .multiplicadorAzar = 98,
    .contadorPorDificultad = {.principiante = "08/10 ", .avanzado = "08/15 ", .experto = "08/20 "},
    .pantallaSiguiente = "n9",
    .pedirBanner = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Astronomy
    {"¿Qué sondas gemelas, lanzadas en 1977, llevan un disco de oro con sonidos de la Tierra?", " Las Voyager", " Las Viking", " Las Pioneer"},
    {"¿Qué planeta estudió desde su órbita la sonda Cassini entre 2004 y 2017?", " Saturno", " Júpiter", " Neptuno"},
    {"¿Qué telescopio espacial, con un espejo de hexágonos dorados, despegó el día de Navidad de 2021?", " James Webb", " Hubble", " Spitzer"},
    {"¿En qué isla se encuentra el observatorio del Roque de los Muchachos?", " La Palma", " Tenerife", " El Hierro"},
    {"¿Qué sonda sobrevoló Plutón en 2015?", " New Horizons", " Mars Express", " Deep Impact"},
    {"¿Qué misión europea posó el módulo Philae sobre un cometa en 2014?", " Rosetta", " Giotto", " Gaia"},
    {"¿Qué elemento recoge y concentra la luz en un telescopio como el que construyó Newton?", " Un espejo cóncavo", " Una lente convexa", " Un prisma de vidrio"},
    // Inventors
    {"¿Qué explosivo patentó Alfred Nobel en 1867?", " La dinamita", " El TNT", " La nitroglicerina"},
    {"¿A qué político y científico estadounidense se debe el pararrayos?", " Benjamin Franklin", " Thomas Jefferson", " Alexander Hamilton"},
    {"¿Quién presentó en 1800 la pila eléctrica, hecha con discos de metal apilados?", " Alessandro Volta", " Michael Faraday", " André-Marie Ampère"},
    {"¿Qué hermanos patentaron su cinematógrafo en 1895?", " Los Lumière", " Los Montgolfier", " Los Warner"},
    {"¿Contra qué enfermedad vacunó Louis Pasteur al niño Joseph Meister en 1885?", " La rabia", " El tétanos", " La difteria"},
    {"¿Qué médico inglés ensayó en 1796 la vacuna contra la viruela?", " Edward Jenner", " Joseph Lister", " William Harvey"},
    {"¿Qué descubrió Wilhelm Roentgen en 1895?", " Los rayos X", " Los rayos gamma", " Los rayos ultravioleta"},
    {"¿Qué dos elementos químicos descubrieron Marie y Pierre Curie en 1898?", " Polonio y radio", " Uranio y torio", " Francio y curio"},
    // Natural science
    {"¿Qué dos tipos de seres vivos se asocian para formar un liquen?", " Un hongo y un alga", " Un musgo y un helecho", " Un hongo y un musgo"},
    {"¿Qué tejido conduce la savia bruta desde las raíces hasta las hojas?", " El xilema", " El floema", " El meristemo"},
    {"¿Cómo se llaman los poros de las hojas por los que las plantas intercambian gases?", " Estomas", " Estambres", " Estigmas"},
    {"¿Cómo se llama la red de filamentos que un hongo extiende bajo tierra?", " Micelio", " Rizoma", " Cáliz"},
    {"¿Cuál de estas setas es mortal si se come?", " Amanita phalloides", " Amanita caesarea", " Lactarius deliciosus"},
    {"¿Cómo se llama la relación en la que una especie se beneficia de otra sin ayudarla ni perjudicarla?", " Comensalismo", " Mutualismo", " Parasitismo"},
    {"¿De qué tipo de planta se obtiene la vainilla?", " De una orquídea", " De una palmera", " De un cactus"},
    {"¿Qué fenómeno hace que una pajita parezca doblada dentro de un vaso de agua?", " La refracción", " La difracción", " La polarización"},
    {"¿Qué efecto hace que la sirena de una ambulancia suene más aguda al acercarse que al alejarse?", " El efecto Doppler", " El efecto Venturi", " El efecto Coriolis"},
    {"¿Qué propiedad del agua permite a los insectos llamados zapateros caminar sobre ella?", " La tensión superficial", " La presión hidrostática", " El calor específico"},
    // World geography
    {"¿Cuál es la capital de Australia?", " Canberra", " Sídney", " Melbourne"},
    {"¿En qué ciudad tiene su capital Nueva Zelanda?", " Wellington", " Auckland", " Christchurch"},
    {"¿De qué país africano es capital Adís Abeba?", " Etiopía", " Somalia", " Sudán"},
    {"¿Qué ciudad es la capital de Senegal?", " Dakar", " Bamako", " Acra"},
    {"¿En qué país se encuentra el lago Baikal?", " Rusia", " Mongolia", " Kazajistán"},
    {"¿Qué dos países comparten el lago Titicaca?", " Perú y Bolivia", " Chile y Bolivia", " Perú y Ecuador"},
    {"¿Qué río se desploma en las cataratas Victoria?", " El Zambeze", " El Nilo", " El Congo"},
    {"¿En qué país está el Salto Ángel, una cascada de casi un kilómetro de altura?", " Venezuela", " Colombia", " Brasil"},
    {"¿Qué gran isla se reparten Indonesia, Malasia y Brunéi?", " Borneo", " Sumatra", " Java"},
    {"¿A qué país pertenecen las islas Galápagos?", " Ecuador", " Chile", " Costa Rica"},
    {"¿Entre qué dos lagos se encuentran las cataratas del Niágara?", " Erie y Ontario", " Míchigan y Hurón", " Superior y Hurón"},
    // Spanish districts and valleys
    {"¿Qué valle cacereño es famoso por la floración de sus cerezos?", " El del Jerte", " El del Roncal", " El del Pas"},
    {"¿En qué provincia se encuentra la comarca de El Bierzo?", " León", " Zamora", " Palencia"},
    {"¿Qué valle del Pirineo, con capital en Vielha, tiene como lengua propia una variedad del occitano?", " Arán", " Benasque", " Tena"},
    {"¿Qué dos provincias comparten la comarca de La Alpujarra?", " Granada y Almería", " Málaga y Cádiz", " Córdoba y Jaén"},
    {"¿En qué comunidad está el valle de Baztán, con Elizondo como núcleo principal?", " Navarra", " País Vasco", " Aragón"},
    {"¿Qué árida comarca aragonesa se extiende entre las provincias de Huesca y Zaragoza?", " Los Monegros", " Los Pedroches", " Las Hurdes"},
    {"¿En qué comarca cántabra, al pie de los Picos de Europa, se encuentra Potes?", " Liébana", " Campoo", " Trasmiera"},
    {"¿Qué comarca, famosa por su miel, ocupa buena parte de Guadalajara?", " La Alcarria", " La Maragatería", " La Axarquía"},
    // History of Spain
    {"¿Qué parentesco unía a Fernando VII con Carlos María Isidro, el primer pretendiente carlista?", " Eran hermanos", " Eran primos", " Eran padre e hijo"},
    {"¿Qué general liberal selló con Maroto el Abrazo de Vergara en 1839?", " Espartero", " Narváez", " Zumalacárregui"},
    {"¿Qué ministro da nombre a la desamortización de bienes eclesiásticos de 1836?", " Mendizábal", " Madoz", " Bravo Murillo"},
    {"¿Con qué nombre se conoce la revolución de 1868 que destronó a Isabel II?", " La Gloriosa", " La Vicalvarada", " La Sanjuanada"},
    {"¿A qué dinastía pertenecía Amadeo I, rey de España entre 1871 y 1873?", " Saboya", " Habsburgo", " Braganza"},
    {"¿Qué presidente del Gobierno fue tiroteado en la madrileña calle del Turco en 1870?", " Juan Prim", " Eduardo Dato", " José Canalejas"},
    {"¿Qué líder liberal se turnó en el poder con Cánovas durante la Restauración?", " Sagasta", " Salmerón", " Castelar"},
    {"¿Qué militar se sublevó en Las Cabezas de San Juan en 1820 y dio paso al Trienio Liberal?", " Rafael del Riego", " Manuel Pavía", " Diego de León"},
    {"¿Qué cuerpo organizó el duque de Ahumada en 1844?", " La Guardia Civil", " La Legión", " La Guardia de Asalto"},
    // World history
    {"¿Sobre qué lago levantaron los aztecas la ciudad de Tenochtitlan?", " Texcoco", " Chapala", " Atitlán"},
    {"¿Qué lengua hablaban los aztecas?", " Náhuatl", " Quechua", " Guaraní"},
    {"¿Cómo se llamaban las cuerdas con nudos con las que los incas llevaban sus cuentas?", " Quipus", " Chasquis", " Chinampas"},
    {"¿Qué ciudad era la capital del Imperio inca?", " Cuzco", " Lima", " Machu Picchu"},
    {"¿Con qué nombre pasó a la historia el caudillo mongol Temuyín?", " Gengis Kan", " Tamerlán", " Atila"},
    {"¿A qué soberano mongol sirvió Marco Polo, según el relato de sus viajes?", " Kublai Kan", " Batu Kan", " Babur"},
    {"¿A qué país compró Estados Unidos el territorio de Luisiana en 1803?", " Francia", " Reino Unido", " México"},
    {"¿En el puerto de qué ciudad arrojaron unos colonos un cargamento de té al mar en 1773?", " Boston", " Filadelfia", " Nueva York"},
    {"¿Dónde se encontraba Abraham Lincoln cuando le dispararon en 1865?", " En un teatro", " En un tren", " En una iglesia"},
    {"¿Cuál de estas batallas pertenece a la guerra de Secesión de Estados Unidos?", " Gettysburg", " Saratoga", " Little Bighorn"},
    // Famous quotations
    {"¿Qué filósofo escribió \"Pienso, luego existo\"?", " René Descartes", " Immanuel Kant", " Blaise Pascal"},
    {"¿Quién popularizó la expresión \"telón de acero\" en un discurso de 1946?", " Winston Churchill", " Charles de Gaulle", " Harry Truman"},
    {"¿Quién pronunció en Washington, en 1963, el discurso \"Tengo un sueño\"?", " Martin Luther King", " John F. Kennedy", " Malcolm X"},
    {"En la célebre frase de Ortega y Gasset, ¿qué palabra sigue a \"Yo soy yo y mi…\"?", " Circunstancia", " Conciencia", " Pensamiento"},
    {"¿Qué filósofo proclamó en sus obras que Dios ha muerto y anunció la llegada del superhombre?", " Nietzsche", " Schopenhauer", " Kierkegaard"},
    {"¿Qué escritor del Barroco sentenció que lo bueno, si breve, es dos veces bueno?", " Baltasar Gracián", " Luis de Góngora", " Tirso de Molina"},
    // Spanish literature
    {"¿Quién escribió el drama romántico \"Don Juan Tenorio\"?", " José Zorrilla", " El duque de Rivas", " José de Espronceda"},
    {"¿Cómo se llama el poeta ciego que protagoniza \"Luces de bohemia\"?", " Max Estrella", " Latino de Hispalis", " Augusto Pérez"},
    {"¿Qué nombre dio Valle-Inclán al género que deforma la realidad como un espejo cóncavo?", " Esperpento", " Astracanada", " Sainete"},
    {"¿Qué palabra inventó Unamuno para designar narraciones suyas como \"Niebla\"?", " Nivola", " Greguería", " Dolora"},
    {"¿Qué novelista creó a Zalacaín, el aventurero, y al marino Shanti Andía?", " Pío Baroja", " Ramiro de Maeztu", " Vicente Blasco Ibáñez"},
    {"¿Qué dramaturgo fue, en 1904, el primer español en recibir el Nobel de Literatura?", " José Echegaray", " Jacinto Benavente", " Carlos Arniches"},
    {"¿Qué poeta español ganó el Nobel de Literatura en 1977?", " Vicente Aleixandre", " Juan Ramón Jiménez", " Rafael Alberti"},
    {"¿Qué dramaturgo estrenó en 1949 \"Historia de una escalera\"?", " Antonio Buero Vallejo", " Alejandro Casona", " Enrique Jardiel Poncela"},
    {"Según el título de una comedia de Miguel Mihura, ¿cuántos son los sombreros de copa?", " Tres", " Cinco", " Siete"},
    // Spanish art
    {"¿En qué ciudad francesa murió Goya en 1828?", " Burdeos", " París", " Toulouse"},
    {"¿En qué isla nació el Greco?", " Creta", " Rodas", " Chipre"},
    {"¿En qué localidad está el Teatro-Museo que Dalí diseñó para su propia obra?", " Figueras", " Cadaqués", " Sitges"},
    {"¿Qué escultor creó el Peine del Viento de San Sebastián?", " Eduardo Chillida", " Jorge Oteiza", " Pablo Gargallo"},
    {"¿Qué ciudad alberga el Museo Nacional de Escultura, en el Colegio de San Gregorio?", " Valladolid", " Salamanca", " Toledo"},
    {"¿Qué imaginero del siglo XVIII talló los pasos más célebres de la Semana Santa de Murcia?", " Francisco Salzillo", " Gregorio Fernández", " Alonso Berruguete"},
    {"¿De qué rey fue pintor de cámara Velázquez?", " Felipe IV", " Felipe II", " Carlos III"},
    {"¿Qué artista convirtió los Jameos del Agua, en Lanzarote, en una obra de arte?", " César Manrique", " Antonio Saura", " Miquel Barceló"},
    // Computing
    {"¿Cómo se llama el engaño que suplanta a un banco o a una empresa para robar contraseñas?", " Phishing", " Doxing", " Trolling"},
    {"¿Qué tipo de programa malicioso cifra los archivos y exige un pago para recuperarlos?", " Ransomware", " Spyware", " Adware"},
    {"¿Cuál de estos formatos de archivo guarda audio comprimido sin perder calidad?", " FLAC", " MP3", " TIFF"},
    {"¿Qué sistema traduce los nombres de los sitios web a direcciones IP?", " DNS", " FTP", " VPN"},
    {"¿Cuántos bits tiene una dirección IPv4?", " 32", " 16", " 128"},
    {"¿Qué sistema de seguridad filtra las conexiones que entran y salen de una red?", " El cortafuegos", " El compilador", " El concentrador"},
    // Cinema and animated films
    {"¿Cómo se llama el temido crítico gastronómico de la película \"Ratatouille\"?", " Anton Ego", " Auguste Gusteau", " Alfredo Linguini"},
    {"En la película \"Up\", ¿adónde quiere llevar Carl su casa colgada de globos?", " A las cataratas Paraíso", " A la isla de Nomanisan", " A la bahía Aventura"},
    {"En la película \"Coco\", ¿qué cantante es el gran ídolo de Miguel?", " Ernesto de la Cruz", " Bruno Madrigal", " Manolo Sánchez"},
    {"¿Qué hallazgo entrega el robot WALL-E a EVA, justo lo que ella había ido a buscar a la Tierra?", " Una planta", " Una bombilla", " Un cubo de Rubik"},
    {"¿Cómo se llama el pequeño dragón que acompaña a Mulán en la película de Disney de 1998?", " Mushu", " Sisu", " Pascal"},
    {"¿Cómo se llama la niña en cuya mente viven Alegría y Tristeza, en la película de Pixar?", " Riley", " Bonnie", " Mérida"},
    {"¿En qué trabaja Tadeo Jones al comenzar su primer largometraje, mientras sueña con ser arqueólogo?", " Es albañil", " Es cartero", " Es taxista"},
    {"¿Qué película española de animación de 2019 narra la amistad entre un cartero y un juguetero?", " Klaus", " Arrugas", " Planet 51"},
    {"En \"Los Increíbles\", ¿qué se niega a incluir Edna Moda en el nuevo traje de Bob?", " Una capa", " Un antifaz", " Unos guantes"},
});

} // namespace

// It stands outside the unnamed namespace because niveles.h declares it extern in zoravin. Inside,
// it would be a separate object private to this file, and the one whose address niveles takes
// would have no definition. The include matters for the same reason: without that earlier
// declaration, a const object at namespace scope is private to its file. In niveles, &n8 is the
// eighth entry, index 7, so the level number is the index plus one. config and banco have static
// storage and last until the program ends, whatever a Nivel keeps of them.
const Nivel n8{config, banco};

} // namespace zoravin
