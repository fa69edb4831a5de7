// Level 9: earth science above all. Its answers, alone of all levels, have no leading blank.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Settings and questions, both fixed at compile time, are joined at the end into the one object
// that the level table points to. The unnamed namespace lets this file reuse the names config and
// banco, which n8.cpp also has, without a clash at link time. The settings use designated
// initialisers, which must follow the order of the members in configNivel. A member left out takes
// its default: n8.cpp sets pedirBanner and this row does not. The prize is 200 times the level
// number, 200 x 9 = 1800, as it is in n8.cpp with 200 x 8 = 1600, but it is typed in, not
// computed.
constexpr configNivel config{
    .numeroNivel = 9,
    .premio = 1800,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.principiante = "09/10 ", .avanzado = "09/15 ", .experto = "09/20 "},
    .pantallaSiguiente = "n10",
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Minerals
    {"¿Qué mineral ocupa el puesto más bajo en la escala de dureza de Mohs?", "El talco", "El yeso", "La calcita"},
    {"¿Cuál de estos minerales es capaz de rayar el cuarzo?", "El topacio", "La fluorita", "El apatito"},
    {"En mineralogía, ¿qué es la raya de un mineral?", "El color de su polvo", "La grieta por la que se parte", "La veta en la que aparece"},
    {"¿Cómo se llama la propiedad por la que la mica se separa en láminas?", "Exfoliación", "Maleabilidad", "Tenacidad"},
    {"¿Qué mineral burbujea al echarle unas gotas de ácido clorhídrico diluido?", "La calcita", "El cuarzo", "La ortosa"},
    {"¿Qué se ve al mirar un texto a través de un cristal de espato de Islandia?", "Las letras duplicadas", "Las letras boca abajo", "Las letras en negativo"},
    {"¿Qué grupo de minerales forma la mayor parte de la corteza terrestre?", "Los silicatos", "Los carbonatos", "Los sulfuros"},
    {"¿Qué tipo de brillo tiene la galena recién partida?", "Metálico", "Vítreo", "Nacarado"},
    // Plate tectonics
    {"¿Qué científico alemán expuso en 1912 la teoría de la deriva continental?", "Alfred Wegener", "Alexander von Humboldt", "Abraham Werner"},
    {"¿Cómo se llama el océano que cubría más de medio planeta hace 250 millones de años?", "Pantalasa", "Jápeto", "Reico"},
    {"¿De qué antiguo continente formaron parte África, Sudamérica, la India y Australia?", "De Gondwana", "De Laurasia", "De Báltica"},
    {"¿Cómo se llama el hundimiento de una placa tectónica por debajo de otra?", "Subducción", "Obducción", "Isostasia"},
    {"¿Qué placa se hunde bajo Sudamérica frente a las costas de Perú?", "La de Nazca", "La de Cocos", "La de Juan de Fuca"},
    {"¿Con qué placa chocó la euroasiática para levantar el Himalaya?", "Con la india", "Con la arábiga", "Con la filipina"},
    {"En la falla de San Andrés, ¿cómo se mueven las dos placas?", "Se deslizan una junto a otra", "Se alejan y abren un océano", "Una se monta sobre la otra"},
    {"¿Qué isla está atravesada por el límite entre las placas norteamericana y euroasiática?", "Islandia", "Irlanda", "Terranova"},
    {"¿Sobre qué placa tectónica se asientan las islas Canarias?", "La africana", "La euroasiática", "La sudamericana"},
    {"¿A qué deben su origen las islas Hawái, situadas lejos de todo borde de placa?", "A un punto caliente", "Al impacto de un meteorito", "A un plegamiento"},
    {"¿A qué ritmo suelen desplazarse las placas tectónicas?", "Unos centímetros al año", "Unos metros al año", "Unos milímetros por siglo"},
    // Earthquakes
    {"¿Cómo se llama el punto del interior de la Tierra donde se origina un terremoto?", "Hipocentro", "Epicentro", "Baricentro"},
    {"Tras un terremoto, ¿qué ondas llegan antes a los sismógrafos?", "Las ondas P", "Las ondas de Love", "Las ondas de Rayleigh"},
    {"¿Por dónde no pueden propagarse las ondas sísmicas S?", "Por los líquidos", "Por las rocas volcánicas", "Por los metales sólidos"},
    {"¿Qué expresa la magnitud de un terremoto?", "La energía que libera", "Los daños que causa", "La profundidad de su foco"},
    {"¿Qué capital europea fue arrasada en 1755 por un terremoto, un maremoto y un incendio?", "Lisboa", "Atenas", "Roma"},
    {"¿Qué país sufrió en 1960 el terremoto de Valdivia, de magnitud 9,5?", "Chile", "México", "Ecuador"},
    // Geological time
    {"¿En qué periodo geológico hubo una célebre “explosión” de formas de vida animal?", "En el Cámbrico", "En el Silúrico", "En el Devónico"},
    {"¿Qué periodo terminó con la extinción de los tiranosaurios?", "El Cretácico", "El Jurásico", "El Triásico"},
    {"¿Cuál es el último periodo de la era paleozoica?", "El Pérmico", "El Ordovícico", "El Carbonífero"},
    {"¿Qué era geológica se conoce como la edad de los mamíferos?", "La cenozoica", "La mesozoica", "La paleozoica"},
    {"¿Qué época geológica comenzó hace unos 11 700 años, al acabar la última glaciación?", "El Holoceno", "El Pleistoceno", "El Mioceno"},
    {"¿Cuál de estas divisiones del tiempo geológico abarca a las otras dos?", "El eón", "La era", "El periodo"},
    // Dating methods
    {"¿Cuál de estos hallazgos se puede fechar con carbono 14?", "Una viga de un barco romano", "Un hacha de sílex", "Un diente de dinosaurio"},
    {"¿Cuántos años tarda, más o menos, en desintegrarse la mitad de una muestra de carbono 14?", "5700", "57 000", "570 000"},
    {"Pasados tres periodos de semidesintegración, ¿qué parte queda de un isótopo radiactivo?", "Un octavo", "Un sexto", "Un tercio"},
    // Stars and cosmology
    {"¿Qué quedará del Sol al final de su vida?", "Una enana blanca", "Un agujero negro", "Una enana marrón"},
    {"En astronomía, ¿qué es un púlsar?", "Una estrella de neutrones que gira", "Una galaxia que se contrae", "Una nube de gas que se enciende y se apaga"},
    {"¿De qué color son las estrellas con la superficie más caliente?", "Azules", "Rojas", "Amarillas"},
    {"¿Cómo se llama la frontera de un agujero negro, tras la cual ni la luz puede escapar?", "Horizonte de sucesos", "Disco de acreción", "Límite de Roche"},
    {"¿Cuántos millones de años han pasado, aproximadamente, desde el Big Bang?", "13 800", "4600", "8200"},
    {"¿Qué indica el corrimiento al rojo de la luz de las galaxias remotas?", "Que el universo se expande", "Que son ricas en hierro", "Que están a punto de apagarse"},
    {"¿En qué banda es más intensa hoy la radiación de fondo que dejó el Big Bang?", "En las microondas", "En los rayos gamma", "En el ultravioleta"},
    {"¿Qué nombre recibe la colosal explosión con la que muere una estrella muy masiva?", "Supernova", "Cuásar", "Fulguración"},
    // Evolution and microbes
    {"¿Cómo se llamaba el barco en el que Darwin dio la vuelta al mundo?", "Beagle", "Endeavour", "Bounty"},
    {"¿Qué naturalista explicó el cuello de la jirafa por la herencia de los caracteres adquiridos?", "Lamarck", "Cuvier", "Linneo"},
    {"El brazo humano y la aleta de la ballena, de igual origen y distinta función, son órganos…", "Homólogos", "Análogos", "Vestigiales"},
    {"¿Entre qué dos grupos de animales se considera una forma de transición el Archaeopteryx?", "Dinosaurios y aves", "Peces y anfibios", "Reptiles y mamíferos"},
    {"¿Qué forma tienen las bacterias llamadas bacilos?", "De bastón", "De esfera", "De espiral"},
    {"¿Cómo se llama la cubierta de proteínas que protege el material genético de un virus?", "Cápside", "Cutícula", "Vacuola"},
    {"¿Con qué se desplaza un paramecio?", "Con cilios", "Con seudópodos", "Con un único flagelo"},
    {"¿Qué microorganismos convierten la leche en yogur?", "Bacterias", "Mohos", "Protozoos"},
    // Physics
    {"¿Qué magnitud se mide en pascales?", "La presión", "La potencia", "La frecuencia"},
    {"¿Cuál es la unidad de carga eléctrica en el Sistema Internacional?", "El culombio", "El faradio", "El henrio"},
    {"Según la segunda ley de Newton, la fuerza es igual a la masa multiplicada por…", "La aceleración", "La velocidad", "La distancia"},
    {"¿Qué ley relaciona el alargamiento de un muelle con la fuerza que lo estira?", "La de Hooke", "La de Joule", "La de Snell"},
    {"¿Qué ley dice que la corriente de un circuito es igual al voltaje dividido por la resistencia?", "La de Ohm", "La de Coulomb", "La de Faraday"},
    {"¿A cuántos grados Celsius bajo cero está, aproximadamente, el cero absoluto?", "273", "373", "459"},
    {"Si se duplica la distancia entre dos astros, ¿qué le ocurre a su atracción gravitatoria?", "Se reduce a la cuarta parte", "Se reduce a la mitad", "Se mantiene igual"},
    {"Según el segundo principio de la termodinámica, ¿qué tiende a aumentar en un sistema aislado?", "La entropía", "La energía total", "La masa"},
    // Music
    {"¿Qué instrumento tocaba el músico de jazz Miles Davis?", "La trompeta", "El saxofón", "El contrabajo"},
    {"¿Qué ciudad estadounidense está considerada la cuna del jazz?", "Nueva Orleans", "Nashville", "San Francisco"},
    {"En el jazz, ¿en qué consiste el scat?", "En improvisar con sílabas sin sentido", "En tocar la batería con escobillas", "En tapar la trompeta con una sordina"},
    {"¿Cuántas corcheas caben en una redonda?", "8", "4", "16"},
    {"¿Qué signo musical anula el efecto de un sostenido o de un bemol?", "El becuadro", "El calderón", "El puntillo"},
    {"¿Cuál de estas indicaciones de una partitura marca el tempo más lento?", "Adagio", "Andante", "Allegro"},
    {"¿A qué obra de Manuel de Falla pertenece la “Danza ritual del fuego”?", "El amor brujo", "La vida breve", "El sombrero de tres picos"},
    {"¿Quién compuso la suite para piano “Iberia”?", "Isaac Albéniz", "Enrique Granados", "Joaquín Turina"},
    {"¿Cuál es el instrumento solista del “Concierto de Aranjuez”, tal como lo escribió Rodrigo?", "La guitarra", "El violonchelo", "El piano"},
    {"¿Qué compositor pasó un invierno en Valldemossa con la escritora George Sand?", "Chopin", "Liszt", "Schumann"},
    {"¿En qué ballet de Chaikovski aparecen Odette y el príncipe Sigfrido?", "El lago de los cisnes", "El cascanueces", "La bella durmiente"},
    // Art and architecture
    {"¿Qué orden griego se reconoce por las hojas de acanto de sus capiteles?", "El corintio", "El jónico", "El dórico"},
    {"¿Qué arco es el más característico del románico?", "El de medio punto", "El apuntado", "El de herradura"},
    {"¿Qué maestro dirigió la obra del Pórtico de la Gloria de Santiago de Compostela?", "El maestro Mateo", "El maestro Esteban", "El maestro de Cabestany"},
    {"En el arte románico, ¿a quién representa el Pantocrátor?", "A Cristo en majestad", "Al arcángel san Miguel", "Al emperador coronado"},
    {"¿Qué catedral gótica española, famosa por sus vidrieras, es llamada “la Pulchra”?", "La de León", "La de Burgos", "La de Toledo"},
    {"En el gótico, ¿qué elementos llevan el empuje de las bóvedas a los contrafuertes?", "Los arbotantes", "Las arquivoltas", "Los gabletes"},
    {"¿Qué escultor estadounidense se hizo célebre por sus móviles colgantes?", "Alexander Calder", "Richard Serra", "Claes Oldenburg"},
    {"¿Qué escultor suizo modeló figuras delgadísimas, como “El hombre que camina”?", "Alberto Giacometti", "Jean Tinguely", "Max Bill"},
    // Twentieth-century history
    {"¿Con qué nombre se conoce el programa de reformas de Roosevelt contra la Gran Depresión?", "New Deal", "Fair Deal", "Great Society"},
    {"¿Qué ciudad da nombre a la república alemana nacida tras la Primera Guerra Mundial?", "Weimar", "Bonn", "Potsdam"},
    {"¿Qué marcha llevó a Mussolini al poder en 1922?", "La Marcha sobre Roma", "La Marcha sobre Milán", "La Marcha sobre Fiume"},
    {"¿Qué dirigente soviético impulsó la perestroika?", "Mijaíl Gorbachov", "Leonid Brézhnev", "Nikita Jruschov"},
    {"¿Qué flor da nombre a la revolución portuguesa del 25 de abril de 1974?", "El clavel", "La rosa", "El jazmín"},
    {"¿Qué sindicato polaco lideró Lech Walesa en los años ochenta?", "Solidaridad", "Libertad", "Fraternidad"},
    {"¿A qué gobernante derrocó la revolución cubana en 1959?", "A Fulgencio Batista", "A Anastasio Somoza", "A Gerardo Machado"},
    {"¿Qué país se enfrentó al Reino Unido en una guerra por unas islas en 1982?", "Argentina", "Sudáfrica", "Uruguay"},
    {"¿En qué república soviética estaba la central de Chernóbil, accidentada en 1986?", "En Ucrania", "En Bielorrusia", "En Lituania"},
    {"¿Qué país se dividió pacíficamente en dos el 1 de enero de 1993?", "Checoslovaquia", "Yugoslavia", "Yemen"},
    // Literature
    {"¿Cómo se llama el hombre que despierta convertido en insecto en “La metamorfosis”, de Kafka?", "Gregor Samsa", "Harry Haller", "Hans Castorp"},
    {"¿En qué ciudad transcurre el “Ulises” de James Joyce?", "En Dublín", "En Londres", "En Trieste"},
    {"¿Qué dulce despierta los recuerdos del narrador de “En busca del tiempo perdido”?", "Una magdalena", "Un cruasán", "Un merengue"},
    {"¿Quién escribió la novela “El extranjero”, protagonizada por Meursault?", "Albert Camus", "Jean-Paul Sartre", "André Malraux"},
    {"¿En qué país vive Santiago, el pescador de “El viejo y el mar”, de Hemingway?", "En Cuba", "En México", "En Venezuela"},
    {"¿Qué escritora británica es la autora de “La señora Dalloway”?", "Virginia Woolf", "Doris Lessing", "Daphne du Maurier"},
    {"¿Cuál es la profesión de Atticus Finch en “Matar a un ruiseñor”?", "Abogado", "Médico", "Periodista"},
    {"¿Qué animales se hacen con el poder en “Rebelión en la granja”, de George Orwell?", "Los cerdos", "Los caballos", "Los cuervos"},
    // Cinema
    {"¿Quién compuso la música de “El bueno, el feo y el malo”?", "Ennio Morricone", "Nino Rota", "Henry Mancini"},
    {"¿Qué músico ganó el Óscar por la banda sonora de “Carros de fuego”?", "Vangelis", "Jean-Michel Jarre", "Mike Oldfield"},
    {"¿Qué se come Charlot, acuciado por el hambre, en “La quimera del oro”?", "Una bota", "Un sombrero", "Un cinturón"},
    {"¿Qué cómico del cine mudo, apodado “Cara de Palo”, protagonizó “El maquinista de La General”?", "Buster Keaton", "Harold Lloyd", "Stan Laurel"},
    {"¿Cómo se llama el instituto en el que estudian Danny y Sandy en “Grease”?", "Rydell", "Sunnydale", "Bayside"},
    {"¿En qué ciudad canta Sally Bowles, el personaje de Liza Minnelli en “Cabaret”?", "En Berlín", "En París", "En Chicago"},
});

} // namespace

// The name and type must match the extern declaration in niveles.h, which also gives this const
// object its external linkage. The table there stores only &n9, at index 8. The address of a
// static object is a constant expression even where its contents are not, which is why that table
// can be constexpr in a header that never sees the questions. Adding, removing or rewording
// questions therefore leaves the header untouched, while renaming the object means changing both
// the declaration and the table.
const Nivel n9{config, banco};

} // namespace zoravin
