// Level 2: everyday general knowledge.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Settings for one level, fixed at compile time. The counter texts are plain strings, not built
// from numeroNivel, so the two must be changed together: level 2 reads "02/10 ", "02/15 " and
// "02/20 ", the same position against a total of 10, 15 or 20 according to the difficulty. Each
// ends in a space that belongs to the text. pantallaSiguiente is also a string, so the compiler
// can't notice a mistyped screen name. Designated initialisers must follow the order in which the
// struct declares its fields, so moving a line here can stop the build. Fields not named, such as
// reglaFinal, keep their defaults.
constexpr configNivel config{
    .numeroNivel = 2,
    .premio = 200,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.principiante = "02/10 ", .avanzado = "02/15 ", .experto = "02/20 "},
    .pantallaSiguiente = "n3",
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // The human body
    {"¿Qué órgano bombea la sangre a todo el cuerpo?", " El corazón", " El hígado", " El páncreas"},
    {"¿Qué órganos filtran la sangre y fabrican la orina?", " Los riñones", " Los pulmones", " Las amígdalas"},
    {"¿Qué dientes, planos y afilados, sirven sobre todo para cortar los alimentos?", " Los incisivos", " Los premolares", " Los molares"},
    {"¿Cuántas piezas tiene la dentadura completa de un adulto, con las muelas del juicio?", " 32", " 28", " 24"},
    {"¿Qué articulación une el brazo con el antebrazo?", " El codo", " La muñeca", " El hombro"},
    {"¿En qué órgano se desarrolla el bebé durante el embarazo?", " En el útero", " En el ovario", " En la vejiga"},
    {"¿Qué dedo de la mano está entre el corazón y el meñique?", " El anular", " El índice", " El pulgar"},
    {"¿Qué nombre recibe la parte carnosa de atrás de la pierna, por debajo de la rodilla?", " Pantorrilla", " Espinilla", " Empeine"},
    // Chemical symbols
    {"¿Qué elemento químico tiene por símbolo Fe?", " El hierro", " El flúor", " El fósforo"},
    {"¿Cuál es el símbolo químico del oro?", " Au", " Ag", " Os"},
    {"En la etiqueta de un agua mineral, ¿qué elemento indica el símbolo Na?", " El sodio", " El níquel", " El nitrógeno"},
    {"¿Qué elemento se representa solo con la letra C?", " El carbono", " El calcio", " El cobre"},
    {"¿Con qué letra se representa el potasio en la tabla periódica?", " K", " P", " S"},
    // States of matter
    {"¿Cómo se llama el paso de sólido a líquido?", " Fusión", " Ebullición", " Sublimación"},
    {"¿A cuántos grados Celsius hierve el agua al nivel del mar?", " 100", " 80", " 120"},
    {"¿Qué cambio de estado empaña el espejo del baño durante una ducha caliente?", " La condensación", " La solidificación", " La sublimación"},
    {"¿Cuál de estos metales es líquido a temperatura ambiente?", " El mercurio", " El estaño", " El aluminio"},
    {"¿En qué estado la materia se expande hasta ocupar todo el recipiente que la contiene?", " Gaseoso", " Líquido", " Sólido"},
    // Spanish geography
    {"¿Cuántas comunidades autónomas tiene España, sin contar Ceuta y Melilla?", " 17", " 15", " 20"},
    {"¿Cuál es la capital de Extremadura?", " Mérida", " Badajoz", " Cáceres"},
    {"¿Qué comunidad autónoma forman Huesca, Zaragoza y Teruel?", " Aragón", " Navarra", " La Rioja"},
    {"¿Cuántas provincias tiene Andalucía?", " 8", " 9", " 10"},
    {"¿Cuál de estas provincias es gallega?", " Lugo", " León", " Zamora"},
    {"¿Qué ciudad es la capital del Principado de Asturias?", " Oviedo", " Gijón", " Avilés"},
    {"¿A qué comunidad autónoma pertenece Cuenca?", " A Castilla-La Mancha", " A Castilla y León", " A la Comunidad Valenciana"},
    {"¿Qué provincia catalana no tiene costa?", " Lérida", " Gerona", " Tarragona"},
    {"¿De qué comunidad autónoma es capital Santander?", " De Cantabria", " Del País Vasco", " De La Rioja"},
    {"El País Vasco está formado por Vizcaya, Guipúzcoa y…", " Álava", " Burgos", " Soria"},
    // Computing and the internet
    {"En Windows, ¿qué combinación de teclas sirve para pegar lo que se ha copiado?", " Ctrl + V", " Ctrl + P", " Ctrl + X"},
    {"¿Qué suele hacer el atajo de teclado Ctrl + Z?", " Deshacer la última acción", " Guardar el documento abierto", " Ampliar la imagen"},
    {"¿Qué empresa lanzó el iPhone en 2007?", " Apple", " Samsung", " Nokia"},
    {"¿Qué programa de Microsoft sirve para crear hojas de cálculo?", " Excel", " Word", " PowerPoint"},
    {"¿Cuál de estas aplicaciones se creó para escuchar música?", " Spotify", " Wallapop", " Telegram"},
    {"¿Qué empresa creó el servicio de correo Gmail?", " Google", " Yahoo", " Amazon"},
    // Inventors
    {"¿Quién patentó el teléfono en 1876?", " Alexander Graham Bell", " Guglielmo Marconi", " Samuel Morse"},
    {"¿Qué inventor presentó en 1879 una bombilla capaz de lucir durante horas?", " Thomas Edison", " Benjamin Franklin", " James Watt"},
    {"¿Qué invento hizo famoso a Johannes Gutenberg?", " La imprenta", " El telescopio", " La brújula"},
    {"¿Qué hermanos lograron volar en un avión con motor en 1903?", " Los Wright", " Los Lumière", " Los Grimm"},
    {"¿Quién descubrió la penicilina en 1928?", " Alexander Fleming", " Santiago Ramón y Cajal", " Robert Koch"},
    {"¿Para quiénes ideó Louis Braille su sistema de lectura?", " Para las personas ciegas", " Para las personas sordas", " Para los espías del ejército"},
    // Spanish literature
    {"¿Qué animal es el Platero del famoso libro de Juan Ramón Jiménez?", " Un burro", " Un perro", " Un caballo"},
    {"¿A quién sirve el Lazarillo de Tormes como primer amo?", " A un ciego", " A un clérigo", " A un escudero"},
    {"¿Con qué sobrenombre se conoce a Rodrigo Díaz de Vivar, héroe de un famoso cantar de gesta?", " El Cid Campeador", " El Gran Capitán", " El Empecinado"},
    {"¿Qué poeta sevillano es famoso por sus Rimas y sus Leyendas?", " Gustavo Adolfo Bécquer", " José de Espronceda", " Antonio Machado"},
    {"¿Quién es el autor del Romancero gitano?", " Federico García Lorca", " Juan Ramón Jiménez", " Miguel Hernández"},
    {"Según un célebre poema romántico, ¿qué oscuras aves volverán a colgar sus nidos en un balcón?", " Las golondrinas", " Las cigüeñas", " Las palomas"},
    // Animals
    {"¿Cuál de estos animales marinos es un mamífero?", " El delfín", " El tiburón", " El pez espada"},
    {"¿Cómo se llama la cría del conejo?", " Gazapo", " Lechón", " Cabrito"},
    {"¿Cuál de estos mamíferos es capaz de volar batiendo las alas?", " El murciélago", " La comadreja", " El lémur"},
    {"¿Cómo se llama el refugio que los conejos excavan bajo tierra?", " Madriguera", " Redil", " Pocilga"},
    {"¿Cuántas jorobas tiene un dromedario?", " 1", " 2", " 3"},
    {"¿De qué se alimenta sobre todo el oso panda?", " De bambú", " De eucalipto", " De pescado"},
    {"¿Qué roedor construye presas en los ríos con troncos y ramas?", " El castor", " La marmota", " El lirón"},
    // Famous dates
    {"¿En qué año comenzó la Revolución francesa?", " 1789", " 1714", " 1848"},
    {"¿En qué año pisó el ser humano la Luna por primera vez?", " 1969", " 1961", " 1957"},
    {"¿Qué muro, símbolo de la división de Europa, cayó en 1989?", " El de Berlín", " El de Varsovia", " El de Praga"},
    {"¿Qué transatlántico se hundió en 1912 tras chocar con un iceberg?", " El Titanic", " El Lusitania", " El Queen Mary"},
    {"¿Qué conflicto estalló en 1914?", " La Primera Guerra Mundial", " La Segunda Guerra Mundial", " La guerra civil española"},
    {"¿En qué año empezaron a circular los billetes y las monedas de euro?", " 2002", " 1996", " 2006"},
    // Planets and their moons
    {"¿Alrededor de qué planeta giran las lunas Fobos y Deimos?", " Marte", " Venus", " Neptuno"},
    {"¿De qué planeta es satélite Titán?", " De Saturno", " De Júpiter", " De Urano"},
    {"¿Qué nombre de continente lleva una de las grandes lunas de Júpiter?", " Europa", " África", " Oceanía"},
    {"¿En qué planeta está la Gran Mancha Roja, una tormenta gigantesca?", " En Júpiter", " En Mercurio", " En Marte"},
    {"¿Cuál de estos planetas no tiene ninguna luna?", " Mercurio", " Neptuno", " Urano"},
    {"¿A qué planeta se le llama lucero del alba por lo mucho que brilla?", " A Venus", " A Saturno", " A Urano"},
    // Cartoons and comics
    {"¿Qué druida prepara la poción mágica en la aldea de Astérix?", " Panorámix", " Abraracúrcix", " Asurancetúrix"},
    {"¿Qué enormes piedras reparte Obélix cargándolas a la espalda?", " Menhires", " Dólmenes", " Capiteles"},
    {"¿Cómo se llama el perro blanco que acompaña a Tintín?", " Milú", " Ideafix", " Rantanplán"},
    {"¿Cuál es la gran especialidad de Mortadelo, el compañero de Filemón?", " Disfrazarse", " Hipnotizar", " Cocinar"},
    {"¿Qué sustancia deja sin fuerzas a Superman?", " La kriptonita", " El vibranium", " El adamantium"},
    {"¿Qué ciudad protege Batman?", " Gotham", " Metrópolis", " Central City"},
    {"¿Quién se esconde tras la máscara de Spider-Man?", " Peter Parker", " Bruce Wayne", " Clark Kent"},
    {"¿Dónde trabaja Homer Simpson?", " En una central nuclear", " En una fábrica de rosquillas", " En una comisaría"},
    {"¿Cómo se llama la mujer de Pedro Picapiedra?", " Vilma", " Betty", " Marge"},
    // Animated films
    {"¿Qué clase de criatura es Shrek?", " Un ogro", " Un trol", " Un duende"},
    {"En la película Madagascar, ¿qué animal es Marty?", " Una cebra", " Una jirafa", " Un león"},
    {"¿Qué persigue sin descanso la ardilla Scrat en las películas de Ice Age?", " Una bellota", " Una castaña", " Una piña"},
    {"¿Cómo se llaman los pequeños ayudantes amarillos de Gru?", " Minions", " Gremlins", " Ewoks"},
    {"¿Cómo se llama el oso protagonista de Kung Fu Panda?", " Po", " Shifu", " Tai Lung"},
    {"En la película Cars, ¿qué vehículo es Mate, el mejor amigo de Rayo McQueen?", " Una grúa", " Un tractor", " Una ambulancia"},
    {"En la película Aladdín, de Disney, ¿de qué princesa se enamora el protagonista?", " De Jasmine", " De Tiana", " De Mérida"},
    {"En El libro de la selva, ¿cómo se llama el oso amigo de Mowgli?", " Baloo", " Bagheera", " Kaa"},
    // Music
    {"En la escala de do, ¿qué nota viene justo después de fa al subir?", " Sol", " Mi", " La"},
    {"¿Cuántas cuerdas tiene una guitarra española?", " 6", " 5", " 4"},
    {"¿Cuál de estos instrumentos es de viento?", " El oboe", " La viola", " El xilófono"},
    {"¿Cómo se llama el conjunto de cinco líneas sobre el que se escribe la música?", " Pentagrama", " Diapasón", " Metrónomo"},
    {"¿Cuál de estos instrumentos de cuerda es el más grande y el de sonido más grave?", " El contrabajo", " El violonchelo", " El violín"},
    {"¿Qué instrumento con bolsa de aire es típico de Galicia y Asturias?", " La gaita", " La dulzaina", " La zambomba"},
    // Religion
    {"¿Cómo se llama el libro sagrado del islam?", " El Corán", " La Torá", " El Talmud"},
    {"Según los Evangelios, ¿dónde nació Jesús?", " En Belén", " En Jericó", " En Jerusalén"},
    {"¿Cómo se llama el lugar de culto de los judíos?", " Sinagoga", " Mezquita", " Pagoda"},
    {"Según la tradición cristiana, los Reyes Magos ofrecieron oro, incienso y…", " Mirra", " Plata", " Canela"},
    // The calendar
    {"¿Cuántos días tiene un año bisiesto?", " 366", " 365", " 364"},
    {"¿Cuántos años dura un lustro?", " 5", " 10", " 15"},
    {"¿Cuál de estos meses tiene 30 días, y no 31?", " Noviembre", " Diciembre", " Agosto"},
    {"¿A qué siglo pertenece el año 1850?", " Al XIX", " Al XVIII", " Al XX"},
    // Sport
    {"¿Cuántos jugadores de cada equipo están en la pista en un partido de baloncesto?", " 5", " 6", " 7"},
    {"En el fútbol, ¿a cuántos metros de la portería se lanza un penalti?", " 11", " 9", " 14"},
    {"¿En qué deporte se cuentan los puntos diciendo 15, 30 y 40?", " En el tenis", " En el voleibol", " En el bádminton"},
    {"¿En cuál de estos deportes se juega con un balón ovalado?", " En el rugby", " En el waterpolo", " En el balonmano"},
    {"¿Qué tres deportes se combinan en un triatlón?", " Natación, ciclismo y carrera a pie", " Remo, ciclismo y carrera a pie", " Natación, esgrima y tiro con arco"},
});

} // namespace

// Joins the settings and the question bank into the one object this file offers outside its
// unnamed namespace. That namespace keeps config and banco private, which is why n20.cpp can use
// the same two names without a clash. A const object at namespace scope has internal linkage
// unless an earlier declaration says extern, so other files can reach n2 only through such a
// declaration. Both arguments are constexpr: repartir has already run during compilation, and a
// row it can't evaluate there breaks the build instead of failing at run time. They also have
// static storage, so they don't depend on start-up order between files.
const Nivel n2{config, banco};

} // namespace zoravin
