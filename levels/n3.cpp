// Level 3: general knowledge from school and pastimes.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Designated initializers have to follow the order in which configNivel declares its members, so a
// field added here must go in its declared place or the build fails. The three counter texts are
// plain literals and are not derived from numeroNivel: level 3 gives "03" padded to two digits,
// then a slash, then 10, 15 or 20 by difficulty, then a space. If the level number changes, all
// three must be edited by hand. The "n4" in pantallaSiguiente is also just text, so the compiler
// doesn't check it against the object of that name.
constexpr configNivel config{
    .numeroNivel = 3,
    .premio = 400,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.principiante = "03/10 ", .avanzado = "03/15 ", .experto = "03/20 "},
    .pantallaSiguiente = "n4",
    .pedirBanner = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // The web
    {"¿Cómo se llama el texto de una web que, al pulsarlo, te lleva a otra página?", " Hipervínculo", " Servidor", " Emoticono"},
    {"¿Qué significan las tres uves dobles de muchas direcciones de internet?", " World Wide Web", " World Web Window", " Wireless World Web"},
    {"¿Cómo se llama el correo electrónico no deseado que se envía de forma masiva?", " Spam", " Banner", " Streaming"},
    {"¿Cuál de estos programas es un navegador web?", " Firefox", " Outlook", " Photoshop"},
    {"¿A qué país pertenecen las páginas web cuyo dominio termina en .de?", " Alemania", " Dinamarca", " Países Bajos"},
    {"¿Qué pequeños archivos guardan las webs en tu navegador para recordar tus preferencias?", " Cookies", " Píxeles", " Drivers"},
    {"¿Con qué siglas se conoce la dirección de una página web?", " URL", " USB", " CPU"},
    // Astronomy
    {"¿Qué es en realidad una estrella fugaz?", " Una partícula de roca que arde en la atmósfera", " Una estrella que se apaga de golpe", " Un planeta lejano que cambia de órbita"},
    {"¿En qué constelación se encuentra la estrella polar?", " Osa Menor", " Osa Mayor", " Casiopea"},
    {"¿Qué ocurre cuando la Luna se interpone justo entre el Sol y la Tierra?", " Un eclipse solar", " Un eclipse lunar", " Una aurora boreal"},
    {"¿Qué famoso cometa se deja ver desde la Tierra cada 76 años, más o menos?", " Halley", " Hale-Bopp", " Encke"},
    {"¿Qué lluvia de estrellas de agosto se conoce como lágrimas de San Lorenzo?", " Las perseidas", " Las leónidas", " Las gemínidas"},
    {"¿En qué fase está la Luna una semana después del plenilunio?", " Cuarto menguante", " Cuarto creciente", " Luna nueva"},
    {"¿Qué constelación representa a un cazador con un cinturón de tres estrellas?", " Orión", " Perseo", " Sagitario"},
    // Greek mythology
    {"¿Sobre qué reinaba el dios griego Hades?", " Sobre el mundo de los muertos", " Sobre los vientos", " Sobre los bosques y los rebaños"},
    {"¿Qué arma lanzaba Zeus desde el Olimpo cuando se enfurecía?", " El rayo", " El martillo", " La hoz"},
    {"¿Qué dios griego agitaba los mares con su tridente?", " Poseidón", " Hermes", " Dioniso"},
    {"¿Qué les pasaba a quienes miraban a los ojos a Medusa?", " Se convertían en piedra", " Se dormían para siempre", " Perdían la memoria"},
    {"¿En qué isla estaba el laberinto del Minotauro?", " Creta", " Rodas", " Sicilia"},
    {"¿Cómo se llama el caballo alado de la mitología griega?", " Pegaso", " Bucéfalo", " Cerbero"},
    {"¿Quién cayó al mar porque el Sol derritió la cera de sus alas?", " Ícaro", " Dédalo", " Orfeo"},
    {"¿Qué gigantes de la mitología griega tenían un solo ojo en mitad de la frente?", " Los cíclopes", " Los titanes", " Los centauros"},
    // Digestion and breathing
    {"¿Qué órgano produce la bilis?", " El hígado", " El páncreas", " El estómago"},
    {"¿Por qué conducto baja la comida desde la faringe hasta el estómago?", " El esófago", " La tráquea", " El duodeno"},
    {"¿Qué músculo, situado bajo los pulmones, se contrae de golpe cuando tenemos hipo?", " El diafragma", " El trapecio", " El deltoides"},
    {"¿Cómo se llaman los diminutos sacos de los pulmones donde el oxígeno pasa a la sangre?", " Alvéolos", " Bronquios", " Ventrículos"},
    {"¿Dónde se absorbe la mayor parte de los nutrientes de lo que comemos?", " En el intestino delgado", " En el intestino grueso", " En el estómago"},
    {"¿En qué parte del aparato respiratorio están las cuerdas vocales?", " En la laringe", " En la faringe", " En los bronquios"},
    // Pop music
    {"¿En qué ciudad inglesa se formaron los Beatles?", " Liverpool", " Mánchester", " Londres"},
    {"¿En qué videoclip baila Michael Jackson rodeado de zombis?", " Thriller", " Billie Jean", " Smooth Criminal"},
    {"¿De qué país procede el grupo ABBA?", " Suecia", " Noruega", " Dinamarca"},
    {"¿Quién puso voz al \"Waka Waka\", la canción del Mundial de fútbol de 2010?", " Shakira", " Jennifer Lopez", " Rihanna"},
    {"¿Qué cantante, apodado el Rey del Rock, vivía en la mansión Graceland?", " Elvis Presley", " Chuck Berry", " Little Richard"},
    {"¿Qué estrella del pop triunfó en los ochenta con \"La isla bonita\" y \"Material Girl\"?", " Madonna", " Cyndi Lauper", " Tina Turner"},
    // Films and their directors
    {"¿Quién dirigió \"Tiburón\" y \"Parque Jurásico\"?", " Steven Spielberg", " George Lucas", " Francis Ford Coppola"},
    {"¿Cuál de estas películas dirigió James Cameron?", " Titanic", " Armageddon", " Independence Day"},
    {"¿Qué director llevó al cine \"Eduardo Manostijeras\" y \"Bitelchús\"?", " Tim Burton", " Guillermo del Toro", " Peter Jackson"},
    {"En \"Regreso al futuro\", ¿qué coche sirve de máquina del tiempo?", " Un DeLorean", " Un Cadillac", " Un Mustang"},
    {"¿De qué color es la piel de los na'vi en la película \"Avatar\"?", " Azul", " Verde", " Roja"},
    {"En una película de Robert Zemeckis, ¿qué animal es Roger, el marido de la cantante Jessica?", " Un conejo", " Un pato", " Una comadreja"},
    // Birds and insects
    {"¿Qué ave es famosa por poner sus huevos en los nidos de otras para que se los críen?", " El cuco", " La urraca", " El mirlo"},
    {"¿Cómo se llama el macho de la abeja de la miel?", " Zángano", " Abejorro", " Tábano"},
    {"¿Qué pájaro puede quedarse quieto en el aire e incluso volar hacia atrás?", " El colibrí", " La golondrina", " El jilguero"},
    {"¿De qué árbol son las hojas que comen los gusanos de seda?", " De la morera", " De la higuera", " Del eucalipto"},
    {"¿Qué ave incapaz de volar es un símbolo de Nueva Zelanda?", " El kiwi", " El emú", " El ñandú"},
    {"¿Cómo se llama la fase en que una oruga, inmóvil, se transforma en mariposa?", " Crisálida", " Larva", " Alevín"},
    // Adventure and detective classics
    {"¿Cómo se llama el submarino del capitán Nemo?", " Nautilus", " Neptuno", " Hispaniola"},
    {"¿Qué caballero inglés apuesta que dará la vuelta al mundo en ochenta días?", " Phileas Fogg", " Oliver Twist", " Lemuel Gulliver"},
    {"¿Qué pirata de \"La isla del tesoro\" tiene una sola pierna y un loro al hombro?", " John Silver el Largo", " El capitán Garfio", " El Corsario Negro"},
    {"Los tres mosqueteros son Athos, Porthos y…", " Aramis", " Richelieu", " Rochefort"},
    {"¿En qué calle de Londres vive Sherlock Holmes?", " Baker Street", " Downing Street", " Oxford Street"},
    {"¿Qué escritora creó al detective belga Hércules Poirot?", " Agatha Christie", " Enid Blyton", " Patricia Highsmith"},
    // Board and card games
    {"¿Cómo se llama la jugada de ajedrez en la que se mueven a la vez el rey y una torre?", " Enroque", " Gambito", " Jaque"},
    {"¿Qué pieza del ajedrez se mueve en forma de ele?", " El caballo", " El alfil", " La torre"},
    {"¿Cuántas casillas tiene un tablero de ajedrez?", " 64", " 49", " 81"},
    {"En el parchís, ¿cuántas casillas te cuentas al comer una ficha rival?", " 20", " 10", " 12"},
    {"¿Qué figura lleva el número 10 en la baraja española?", " La sota", " El caballo", " El rey"},
    {"¿Cuántas fichas tiene el dominó clásico?", " 28", " 32", " 36"},
    {"¿En qué juego de cartas se envida a la grande y a la chica y se lanzan órdagos?", " En el mus", " En el tute", " En la brisca"},
    // The Earth's structure
    {"Entre la corteza y el núcleo de la Tierra se encuentra…", " El manto", " La hidrosfera", " La troposfera"},
    {"¿Qué nombre recibe la roca fundida mientras permanece en el interior de la Tierra?", " Magma", " Lava", " Ceniza"},
    {"¿Qué dos metales forman la mayor parte del núcleo terrestre?", " Hierro y níquel", " Cobre y estaño", " Plomo y aluminio"},
    {"¿Qué distancia hay, aproximadamente, desde el suelo hasta el centro de la Tierra?", " 6400 km", " 640 km", " 64 000 km"},
    // Spanish geography
    {"¿En qué isla se alza el Teide?", " Tenerife", " Gran Canaria", " La Palma"},
    {"¿En qué isla balear están Mahón y Ciudadela?", " Menorca", " Mallorca", " Formentera"},
    {"¿En qué provincia está el cabo de Finisterre?", " La Coruña", " Pontevedra", " Lugo"},
    {"¿En qué provincia está el cabo de Gata?", " Almería", " Murcia", " Alicante"},
    {"¿Qué golfo baña las playas de Huelva?", " El de Cádiz", " El de Vizcaya", " El de Rosas"},
    {"¿En qué isla canaria se comunican a distancia con un famoso lenguaje de silbidos?", " La Gomera", " Lanzarote", " Fuerteventura"},
    {"¿Qué isla forma con Formentera las llamadas Pitiusas?", " Ibiza", " Cabrera", " Tabarca"},
    // Spain's constitution and institutions
    {"¿En qué año se aprobó en referéndum la Constitución española de la Transición?", " 1978", " 1975", " 1977"},
    {"¿Qué dos cámaras forman las Cortes Generales?", " El Congreso y el Senado", " El Congreso y el Gobierno", " El Senado y el Consejo de Estado"},
    {"¿Qué fecha es festiva en España por ser el Día de la Constitución?", " El 6 de diciembre", " El 12 de octubre", " El 8 de diciembre"},
    {"Según la Constitución, ¿cuál es la forma política del Estado español?", " La monarquía parlamentaria", " La república presidencialista", " La monarquía absoluta"},
    {"¿Qué animales de bronce custodian la escalinata del Congreso de los Diputados?", " Dos leones", " Dos toros", " Dos águilas"},
    {"¿Cuántos años dura una legislatura en España si no se adelantan las elecciones?", " 4", " 5", " 6"},
    // Sport
    {"¿Qué ciudad acogió los Juegos Olímpicos de verano de 1992?", " Barcelona", " Atlanta", " Seúl"},
    {"¿Cuántos aros entrelazados tiene la bandera olímpica?", " 5", " 6", " 7"},
    {"¿Quién marcó el gol que dio a España el Mundial de fútbol de 2010?", " Andrés Iniesta", " David Villa", " Fernando Torres"},
    {"¿Qué ciclista ganó cinco Tours de Francia seguidos entre 1991 y 1995?", " Miguel Induráin", " Pedro Delgado", " Alberto Contador"},
    {"¿En qué deporte ganó Carolina Marín el oro olímpico en 2016?", " Bádminton", " Natación", " Halterofilia"},
    {"¿En qué país se enciende la llama olímpica antes de viajar a la sede de los Juegos?", " Grecia", " Suiza", " Francia"},
    // Arithmetic and geometry
    {"¿Cuál de estos números es primo?", " 29", " 21", " 27"},
    {"Unas zapatillas de 80 euros tienen un 25 % de descuento. ¿Cuánto cuestan ahora?", " 60 euros", " 55 euros", " 65 euros"},
    {"¿Cuántos grados suman los tres ángulos interiores de un triángulo?", " 180", " 90", " 360"},
    {"El triángulo que tiene los tres lados de distinta longitud se llama…", " Escaleno", " Isósceles", " Equilátero"},
    {"¿Cómo es un ángulo de 120 grados?", " Obtuso", " Agudo", " Llano"},
    {"Si aprueban 15 de los 20 alumnos de una clase, ¿qué porcentaje ha aprobado?", " El 75 %", " El 60 %", " El 70 %"},
    // Ancient Rome
    {"¿Cómo se llamaba el amplio manto que los ciudadanos romanos se enrollaban al cuerpo?", " Toga", " Jubón", " Chilaba"},
    {"Según la leyenda, ¿qué animal amamantó a Rómulo y Remo?", " Una loba", " Una osa", " Una cabra"},
    {"¿Cómo se llamaban los baños públicos de los romanos?", " Termas", " Foros", " Basílicas"},
    {"¿En qué recinto celebraban los romanos las carreras de cuadrigas?", " En el circo", " En el anfiteatro", " En el teatro"},
    {"¿Cómo llamaban los romanos al mar Mediterráneo?", " Mare Nostrum", " Mare Tenebrosum", " Ponto Euxino"},
    // Modern history
    {"¿Qué batalla de 1815 supuso la derrota definitiva de Napoleón?", " Waterloo", " Austerlitz", " Trafalgar"},
    {"¿En qué isla nació Napoleón Bonaparte?", " Córcega", " Cerdeña", " Elba"},
    {"¿Qué prisión asaltó el pueblo de París al comienzo de la Revolución francesa?", " La Bastilla", " El Temple", " La Conserjería"},
    {"¿Qué reina de Francia murió en la guillotina en 1793?", " María Antonieta", " Catalina de Médici", " Ana de Austria"},
    {"¿En qué país comenzó la Revolución Industrial?", " Gran Bretaña", " Estados Unidos", " Alemania"},
    {"¿Qué marino completó en 1522 la primera vuelta al mundo?", " Juan Sebastián Elcano", " Fernando de Magallanes", " Américo Vespucio"},
    {"¿Quién dirigió la conquista del Imperio azteca?", " Hernán Cortés", " Pedro de Valdivia", " Diego de Almagro"},
    {"¿Qué conquistador extremeño fundó Lima tras someter a los incas?", " Francisco Pizarro", " Vasco Núñez de Balboa", " Francisco de Orellana"},
});

} // namespace

// The braces pass the settings first and the question bank second. What arrives as banco is the
// result of repartir, not the table as typed; because banco is constexpr, that call runs during
// compilation, and a table it can't process as a constant stops the build. Both arguments are
// therefore constants before any dynamic initialization starts. n3 itself is const but not
// constexpr, so a static initializer in another source file can't count on finding it already
// built. It stands outside the unnamed namespace, but a const at this scope is visible to other
// files only if an extern declaration comes before it.
const Nivel n3{config, banco};

} // namespace zoravin
