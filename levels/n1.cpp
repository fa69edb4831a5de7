// Level 1: general knowledge that a child has met.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Supplies level 1 as compile-time data: config holds its values, banco its questions, and n1
// joins them for pantallaNivel. The pick made there from multiplicadorAzar indexes the bank
// directly, so that value must not exceed the bank's 101 entries. repartir places each right
// answer by index % 3: the Sun stays in A, the Moon goes to B and Mars to C. Inserting or moving
// an entry therefore shifts the slots of those after it, but no answer becomes wrong. With
// reglaFinal left at false for each difficulty, a player who still has a star goes on to n2.
constexpr configNivel config{
    .numeroNivel = 1,
    .premio = 100,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.principiante = "01/10 ", .avanzado = "01/15 ", .experto = "01/20 "},
    .pantallaSiguiente = "n2",
    .pedirBanner = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Astronomy
    {"¿Qué tipo de astro es el Sol?", " Una estrella", " Un planeta", " Un cometa"},
    {"¿Cuál de estos astros es el satélite natural de la Tierra?", " La Luna", " El Sol", " Venus"},
    {"¿A qué planeta se le llama el planeta rojo?", " Marte", " Júpiter", " Urano"},
    {"¿Qué planeta es famoso por los grandes anillos que lo rodean?", " Saturno", " Mercurio", " Venus"},
    {"¿Qué planeta es el más cercano al Sol?", " Mercurio", " Venus", " Marte"},
    {"¿Cuál es el planeta más grande del sistema solar?", " Júpiter", " Neptuno", " La Tierra"},
    {"¿Cuánto tarda la Tierra en dar una vuelta completa alrededor del Sol?", " Un año", " Un día", " Un mes"},
    {"¿Cómo se llama la galaxia en la que vivimos?", " Vía Láctea", " Andrómeda", " Osa Mayor"},
    {"El día y la noche se suceden porque…", " La Tierra gira sobre sí misma", " La Luna se pone delante del Sol", " El Sol rodea la Tierra"},
    // Animals
    {"¿Qué animal africano usa su larguísimo cuello para comer las hojas de las acacias?", " La jirafa", " La cebra", " El ñu"},
    {"¿Cuál de estas aves nada muy bien, pero no puede volar?", " El pingüino", " La gaviota", " El pelícano"},
    {"¿Cuántas patas tiene una araña?", " 8", " 6", " 10"},
    {"¿En qué se convierte un renacuajo cuando crece?", " En una rana", " En una lagartija", " En una trucha"},
    {"¿Qué insectos fabrican la miel que tomamos en el desayuno?", " Las abejas", " Las mariquitas", " Las moscas"},
    {"¿Qué animal rebuzna?", " El burro", " El caballo", " El toro"},
    {"¿Cómo se llaman los animales que solo comen plantas?", " Herbívoros", " Carnívoros", " Omnívoros"},
    {"¿Cuál de estos animales es famoso por cambiar de color?", " El camaleón", " El cocodrilo", " El erizo"},
    {"¿Qué es una mariposa justo al salir del huevo?", " Una oruga", " Una lombriz", " Una libélula"},
    // Plants
    {"¿Por qué parte absorbe un árbol el agua del suelo?", " Por la raíz", " Por las hojas", " Por la flor"},
    {"¿Qué fruto da la encina?", " La bellota", " La castaña", " La avellana"},
    {"¿Cuál de estas plantas guarda agua en su tallo para vivir en el desierto?", " El cactus", " El helecho", " El rosal"},
    {"¿De qué árbol salen los piñones?", " Del pino", " Del roble", " Del nogal"},
    {"¿Qué parte de la planta de la zanahoria es la que solemos comer?", " La raíz", " El fruto", " La flor"},
    // Minerals
    {"¿Qué mineral se echa a la comida para que no esté sosa?", " La sal", " El yeso", " El cuarzo"},
    {"¿De qué mineral se hace la mina de los lápices?", " De grafito", " De granate", " De pirita"},
    {"¿Cuál de estos minerales es el más duro?", " El diamante", " El cuarzo", " El yeso"},
    {"¿Cuál de estos metales es atraído con fuerza por un imán?", " El hierro", " El oro", " El aluminio"},
    // Natural resources and farming
    {"¿De qué recurso natural se obtiene la gasolina?", " Del petróleo", " Del agua del mar", " Del granito"},
    {"¿Con qué materia prima se fabrica la mayor parte del papel?", " Con madera", " Con arcilla", " Con petróleo"},
    {"¿Qué árbol da las aceitunas?", " El olivo", " El almendro", " La higuera"},
    {"¿Qué fruta se recoge en la vendimia?", " La uva", " La fresa", " La naranja"},
    {"¿Qué cereal es el ingrediente principal de la paella?", " El arroz", " El trigo", " El maíz"},
    {"¿A qué animal se esquila para obtener lana?", " A la oveja", " A la vaca", " Al cerdo"},
    {"¿Cómo se llama la actividad de criar vacas, cerdos o cabras?", " Ganadería", " Jardinería", " Artesanía"},
    // Population
    {"¿Cómo se llama a quien se marcha de su país para vivir y trabajar en otro?", " Emigrante", " Turista", " Excursionista"},
    {"La población que vive en el campo y en los pueblos pequeños se llama…", " Rural", " Urbana", " Activa"},
    {"¿Cómo se llama el recuento oficial de los habitantes de un país?", " Censo", " Atlas", " Sorteo"},
    // Spanish geography
    {"¿Cuál es la capital de España?", " Madrid", " Barcelona", " Sevilla"},
    {"¿Con qué país comparte España la península ibérica?", " Con Portugal", " Con Italia", " Con Alemania"},
    {"¿Qué mar baña las playas de Valencia y Alicante?", " El Mediterráneo", " El Cantábrico", " El Adriático"},
    {"¿Qué islas españolas están en el océano Atlántico, frente a la costa de África?", " Las Canarias", " Las Baleares", " Las Columbretes"},
    {"¿Qué montañas separan España de Francia?", " Los Pirineos", " Los Picos de Europa", " Los Alpes"},
    {"¿A qué ciudad hay que ir para visitar la Alhambra?", " A Granada", " A Córdoba", " A Toledo"},
    {"¿En qué ciudad se alza el templo de la Sagrada Familia?", " En Barcelona", " En Zaragoza", " En Salamanca"},
    {"¿Qué ciudad de Castilla y León es famosa por su gran acueducto romano?", " Segovia", " Burgos", " Valladolid"},
    // History
    {"¿En qué país están las pirámides de Guiza?", " En Egipto", " En Grecia", " En Marruecos"},
    {"¿Cómo se llamaban los reyes del antiguo Egipto?", " Faraones", " Sultanes", " Césares"},
    {"¿Quiénes luchaban en la arena de los anfiteatros romanos?", " Los gladiadores", " Los mosqueteros", " Los samuráis"},
    {"¿Qué guerreros y navegantes procedían de Escandinavia?", " Los vikingos", " Los aztecas", " Los espartanos"},
    {"¿En qué año llegó Cristóbal Colón a América por primera vez?", " 1492", " 1392", " 1592"},
    {"¿Con qué nombre se conoce a Isabel de Castilla y Fernando de Aragón?", " Los Reyes Católicos", " Los Reyes Navegantes", " Los Reyes Godos"},
    {"En el primer viaje de Colón iban la Pinta, la Niña y…", " La Santa María", " La Santa Isabel", " La Victoria"},
    {"¿Cómo se llaman las pinturas que se hacían en las cuevas en la prehistoria?", " Rupestres", " Campestres", " Ecuestres"},
    // Don Quixote and fairy tales
    {"¿Quién escribió Don Quijote de la Mancha?", " Miguel de Cervantes", " Francisco de Quevedo", " Lope de Vega"},
    {"¿Cómo se llama el escudero de don Quijote?", " Sancho Panza", " Sansón Carrasco", " Maese Pedro"},
    {"¿Con qué confunde don Quijote los molinos de viento?", " Con gigantes", " Con dragones", " Con castillos"},
    {"¿Cómo se llama el flaco caballo de don Quijote?", " Rocinante", " Babieca", " Bucéfalo"},
    {"En el cuento de los tres cerditos, ¿de qué es la casa que el lobo no logra derribar?", " De ladrillo", " De madera", " De paja"},
    {"¿Qué le crece a Pinocho cuando dice una mentira?", " La nariz", " El pelo", " La lengua"},
    // Films
    {"En la película El rey león, ¿cómo se llama el hijo de Mufasa?", " Simba", " Scar", " Pumba"},
    {"¿Cómo se llama el muñeco de nieve de la película Frozen?", " Olaf", " Sven", " Hans"},
    {"En la película Buscando a Nemo, ¿qué clase de pez es Nemo?", " Un pez payaso", " Un pez globo", " Un pez espada"},
    {"¿Cómo se llama el muñeco vaquero de la película Toy Story?", " Woody", " Buzz", " Rex"},
    {"¿Qué princesa pierde un zapato de cristal al salir corriendo del baile?", " Cenicienta", " Blancanieves", " Rapunzel"},
    {"¿Cómo se llama la sirenita de la película de Disney?", " Ariel", " Aurora", " Bella"},
    {"¿En qué vehículo pasan volando Elliott y E.T. por delante de la Luna?", " En una bicicleta", " En un monopatín", " En una furgoneta"},
    {"¿En qué colegio estudia magia Harry Potter?", " En Hogwarts", " En Narnia", " En Camelot"},
    {"¿Qué elefante de Disney vuela moviendo las orejas?", " Dumbo", " Bambi", " Tambor"},
    // Cartoons and television
    {"¿Dónde vive Bob Esponja?", " En una piña", " En un coco", " En una sandía"},
    {"¿Cómo se llama el hermano pequeño de Peppa Pig?", " George", " Pedro", " Danny"},
    {"¿De dónde saca Doraemon sus inventos?", " De su bolsillo", " De su sombrero", " De su cascabel"},
    {"¿Cómo se llama el perro de Mickey Mouse?", " Pluto", " Donald", " Golfo"},
    {"¿Qué brujo anda siempre persiguiendo a los pitufos?", " Gargamel", " Merlín", " Jafar"},
    {"En la serie La Patrulla Canina, ¿qué cachorro es el policía?", " Chase", " Marshall", " Rubble"},
    {"¿Qué comida vuelve loco a Triki, el monstruo azul de Barrio Sésamo?", " Las galletas", " Las salchichas", " Las pizzas"},
    {"En el programa MasterChef, ¿qué prenda reciben los aspirantes elegidos para concursar?", " Un delantal", " Un gorro", " Unos guantes"},
    // Video games and consoles
    {"¿De qué tipo es el pokémon Pikachu?", " Eléctrico", " Fantasma", " Planta"},
    {"En los videojuegos de Super Mario, ¿cómo se llama el hermano de Mario?", " Luigi", " Yoshi", " Bowser"},
    {"En Minecraft, ¿qué criatura verde se acerca en silencio y explota?", " El creeper", " El enderman", " El zombi"},
    {"¿Qué empresa creó la consola PlayStation?", " Sony", " Sega", " Microsoft"},
    {"¿Cuál de estas consolas es de Nintendo?", " Switch", " Xbox", " Mega Drive"},
    // Computing and the internet
    {"¿Con qué aparato se mueve el puntero por la pantalla del ordenador?", " Con el ratón", " Con el altavoz", " Con el escáner"},
    {"¿Cómo se llama el símbolo @ de las direcciones de correo electrónico?", " Arroba", " Almohadilla", " Asterisco"},
    {"¿Para qué sirve el wifi?", " Para conectarse sin cables", " Para enfriar el ordenador", " Para proteger la pantalla"},
    {"¿Qué tecla suele ser la más larga del teclado de un ordenador?", " La barra espaciadora", " La de mayúsculas", " La de retroceso"},
    {"¿Cómo se llaman las caritas y los dibujitos que añadimos a los mensajes del móvil?", " Emojis", " Cookies", " Enlaces"},
    {"¿Qué aparato pasa al papel un documento del ordenador?", " La impresora", " El monitor", " El micrófono"},
    // Roman numerals
    {"¿Qué valor tiene la X en los números romanos?", " 10", " 50", " 100"},
    {"¿Cómo se escribe el 4 en números romanos?", " IV", " VI", " XIV"},
    {"Si en un libro pone capítulo XVII, ¿qué capítulo es?", " El 17", " El 12", " El 15"},
    // Arithmetic
    {"¿Cuánto es 7 por 8?", " 56", " 54", " 48"},
    {"¿Cuántos huevos hay en media docena?", " 6", " 5", " 12"},
    {"Si pagas un cuento de 13 euros con un billete de 20, ¿cuántos euros te devuelven?", " 7", " 8", " 9"},
    {"Si se reparten 36 caramelos entre 4 amigos a partes iguales, ¿cuántos recibe cada uno?", " 9", " 8", " 6"},
    {"¿Cuál es el triple de 15?", " 45", " 30", " 60"},
    {"¿Cuántos minutos hay en una hora y media?", " 90", " 120", " 150"},
    // Geometry
    {"¿Cuántos lados tiene un hexágono?", " 6", " 5", " 8"},
    {"¿Qué forma tiene un dado de parchís?", " De cubo", " De cono", " De pirámide"},
    {"¿Qué instrumento de dibujo sirve para trazar circunferencias?", " El compás", " La escuadra", " El cartabón"},
    {"¿Cómo se llaman dos rectas de un plano que nunca se cortan, como los raíles del tren?", " Paralelas", " Secantes", " Perpendiculares"},
    {"¿Qué cuerpo geométrico tiene la forma de una canica?", " La esfera", " El cilindro", " El prisma"},
});

} // namespace

// Nivel holds references, not copies; config and banco have static storage, so they stay valid for
// as long as the program runs, and a pantallaNivel can bind its own references to them. The
// initialiser is constant, so n1 is ready before any code runs at start-up. A const at namespace
// scope is local to its file unless a declaration seen earlier makes it extern, so other files
// need such a declaration to reach it. The identifier n1 plays no part in finding the screen:
// crearPantalla builds the name from numeroNivel, so that is the value to keep unique.
const Nivel n1{config, banco};

} // namespace zoravin
