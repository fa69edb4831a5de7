// Level 20: mostly mythology. It is the last level of experto.
#include "levels/niveles.h"

namespace zoravin {
namespace {

constexpr configNivel config{
    .numeroNivel = 20,
    .premio = 7700,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.experto = "20/20 "},
    .pantallaSiguiente = "Fin_juego",
    .reglaFinal = {.principiante = true, .avanzado = true, .experto = true},
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Anatomy, geography and chemistry
    {"¿En qué parte del cuerpo se encuentra el hueso pisiforme?", " En la muñeca", " En el tobillo", " En el cráneo"},
    {"¿En qué provincia se alza la sierra de los Filabres?", " Almería", " Albacete", " Huelva"},
    {"¿Cuántos electrones caben como máximo en la cuarta capa de un átomo, la capa N?", " 32", " 18", " 24"},
    // The ancient world
    {"¿Cuántas ciudades formaban, según la tradición, la liga etrusca?", " Doce", " Siete", " Nueve"},
    {"¿Qué es en realidad el llamado Tesoro de Atreo, en Micenas?", " Una tumba con falsa cúpula", " Un conjunto de máscaras de oro", " Un archivo de tablillas de barro"},
    // The Spanish novel
    {"¿Con qué novela ganó Miguel Delibes el Premio Nadal?", " La sombra del ciprés es alargada", " Mi idolatrado hijo Sisí", " Aún es de día"},
    {"¿Quién escribió la novela Tiempo de silencio?", " Luis Martín-Santos", " Juan García Hortelano", " Jesús Fernández Santos"},
    {"¿Quién escribió la novela Volverás a Región?", " Juan Benet", " Juan Goytisolo", " Juan Marsé"},
    {"¿Cuál de estas novelas es de Carmen Martín Gaite?", " Entre visillos", " Primera memoria", " La insolación"},
    {"¿Quién imaginó la ciudad de Castroforte del Baralla, capaz de levitar?", " Gonzalo Torrente Ballester", " Camilo José Cela", " Wenceslao Fernández Flórez"},
    {"La novela La lluvia amarilla, de Julio Llamazares, transcurre en...", " Una aldea abandonada del Pirineo aragonés", " Un pueblo minero de la montaña leonesa", " Un caserío aislado de la costa de Vizcaya"},
    {"¿Qué novela de Juan Marsé gira en torno a las aventis que se cuentan unos chicos de la posguerra?", " Si te dicen que caí", " Esta cara de la luna", " La oscura historia de la prima Montse"},
    {"¿Quién escribió la novela Industrias y andanzas de Alfanhuí?", " Rafael Sánchez Ferlosio", " José Manuel Caballero Bonald", " Ignacio Aldecoa"},
    {"¿Qué novela de Eduardo Mendoza transcurre entre las exposiciones barcelonesas de 1888 y 1929?", " La ciudad de los prodigios", " La verdad sobre el caso Savolta", " El laberinto de las aceitunas"},
    {"¿Quién es la autora de la novela Olvidado rey Gudú?", " Ana María Matute", " Carmen Laforet", " Josefina Aldecoa"},
    {"¿Quién escribió la novela Los cipreses creen en Dios?", " José María Gironella", " Ignacio Agustí", " Juan Antonio de Zunzunegui"},
    {"¿Quién se dio a conocer con la novela Juegos de la edad tardía?", " Luis Landero", " Luis Mateo Díez", " Juan José Millás"},
    {"¿Quién escribió el libro Mortal y rosa, marcado por la muerte de su hijo?", " Francisco Umbral", " Manuel Vicent", " Terenci Moix"},
    {"¿Con qué novela ganó Antonio Muñoz Molina el Premio Planeta?", " El jinete polaco", " El invierno en Lisboa", " Beltenebros"},
    {"¿Qué novela de Cela encadena relatos de naufragios en la costa gallega?", " Madera de boj", " Pabellón de reposo", " Mazurca para dos muertos"},
    // European history
    {"¿En qué año entró Finlandia en la Unión Europea?", " 1995", " 1999", " 2004"},
    // The nervous system
    {"Los nódulos de Ranvier son:", " Interrupciones de la vaina de mielina de un axón", " Ramificaciones de las dendritas de una neurona", " Engrosamientos de las raíces de un nervio espinal"},
    {"¿Qué cavidades del encéfalo comunica el acueducto de Silvio?", " El tercer ventrículo con el cuarto", " Un ventrículo lateral con el otro", " Los ventrículos laterales con el tercero"},
    // The ancient Mediterranean and Near East
    {"¿De qué material eran las primeras monedas acuñadas en Lidia?", " De electro", " De bronce", " De hierro"},
    {"¿Qué rey de Acad aparece con un casco de cuernos en su célebre estela de la victoria?", " Naram-Sin", " Sargón", " Manishtusu"},
    {"¿Cómo se representa al dios Atón en el arte de Amarna?", " Como un disco con rayos acabados en manos", " Como un disco con alas y garras de halcón", " Como un disco entre los cuernos de un carnero"},
    {"¿Qué piedra forma el fondo de las escenas del Estandarte de Ur?", " Lapislázuli", " Turquesa", " Malaquita"},
    {"¿Qué reino levantó el zigurat de Choga Zanbil?", " Elam", " Urartu", " Mitani"},
    {"¿En qué mar se encuentra la isla de Bornholm?", " En el Báltico", " En el del Norte", " En el de Barents"},
    {"¿Qué pueblo de la antigua Arabia excavó en la roca las tumbas monumentales de Hegra?", " Los nabateos", " Los sabeos", " Los himyaritas"},
    // Egyptian mythology
    {"¿Qué dios egipcio con cabeza de carnero modelaba a los seres humanos en un torno de alfarero?", " Jnum", " Sobek", " Jonsu"},
    {"¿Qué diosa egipcia tenía cuerpo de hipopótamo y cola de cocodrilo?", " Tueris", " Selkis", " Bastet"},
    {"¿Qué diosa egipcia de la escritura llevaba sobre la cabeza un emblema de siete puntas?", " Seshat", " Sejmet", " Neftis"},
    // Norse mythology
    {"¿Qué diosa nórdica guardaba las manzanas de la juventud?", " Idunn", " Skadi", " Sigyn"},
    {"¿Qué dios nórdico perdió una mano en las fauces del lobo Fenrir?", " Tyr", " Vidar", " Ull"},
    {"Mitología nórdica. ¿Qué dios ciego mata a Balder con una rama de muérdago?", " Höðr", " Hermóðr", " Njörðr"},
    {"Mitología nórdica. ¿Qué ardilla lleva insultos de un extremo a otro del fresno Yggdrasil?", " Ratatosk", " Nidhogg", " Gullinbursti"},
    {"Mitología nórdica. ¿Quién vigila el puente Bifröst?", " Heimdall", " Forseti", " Bragi"},
    // Greek mythology
    {"Mitología griega. ¿Qué musa inspiraba la tragedia?", " Melpómene", " Terpsícore", " Polimnia"},
    {"Mitología griega. ¿Qué titánide fue la madre de Helios, Selene y Eos?", " Tea", " Temis", " Febe"},
    {"Mitología griega. ¿Qué diosa personificaba la fortuna y el azar?", " Tique", " Hebe", " Eris"},
    {"Mitología griega. ¿Quién es el dios del viento del sur?", " Noto", " Bóreas", " Céfiro"},
    // Australian Aboriginal mythology
    {"Los aborígenes australianos tienen una rica mitología. ¿Qué rana se bebió toda el agua del mundo en uno de sus relatos?", " Tiddalik", " Bunjil", " Baiame"},
    // Maya mythology
    {"Mitología maya. ¿Quién es el hermano gemelo de Hunahpú?", " Ixbalanqué", " Zipacná", " Cabracán"},
    {"Mitología maya. ¿Quién es el \"dios de la lluvia\", de larga nariz?", " Chaac", " Ah Puch", " Ek Chuah"},
    {"Mitología maya. ¿Quién es la \"diosa del tejido y de los partos\", venerada en Cozumel?", " Ixchel", " Ixtab", " Ixquic"},
    {"Mitología maya. ¿Qué dios es la \"serpiente emplumada\"?", " Kukulkán", " Yum Kaax", " Pawahtún"},
    {"Mitología maya. ¿Qué nombre recibe el \"dios del Sol\"?", " Kinich Ahau", " Ah Muzen Cab", " Xaman Ek"},
    {"Mitología maya. ¿Quién es el \"murciélago de la muerte\"?", " Camazotz", " Vucub Caquix", " Hun Batz"},
    {"Mitología maya. ¿A qué dios llama el Popol Vuh \"Corazón del Cielo\"?", " Huracán", " Hun Camé", " Xpiyacoc"},
    // Mesopotamian mythology
    {"Mitología mesopotámica. ¿Quién es el \"dios del Sol y de la justicia\"?", " Shamash", " Adad", " Dagan"},
    {"Mitología mesopotámica. ¿Quién es el \"patrón de los escribas\", venerado en Borsippa?", " Nabu", " Nusku", " Ninurta"},
    {"Mitología mesopotámica. ¿Quién es la \"personificación del mar primigenio\"?", " Tiamat", " Ishtar", " Damkina"},
    {"Mitología mesopotámica. ¿Quién es el \"dios de la Luna\"?", " Sin", " Anu", " Ea"},
    {"Mitología mesopotámica. ¿Qué diosa es la \"reina del inframundo\"?", " Ereshkigal", " Sarpanit", " Tashmetu"},
    {"Mitología mesopotámica. ¿Qué monstruo es el \"guardián del Bosque de los Cedros\"?", " Humbaba", " Kingu", " Asag"},
    {"Mitología mesopotámica. ¿Quién es el \"rey de los demonios del viento\"?", " Pazuzu", " Namtar", " Lahmu"},
    {"Mitología mesopotámica. ¿Quién es el \"dios de la guerra y de la peste\", venerado en Kutha?", " Nergal", " Tammuz", " Anshar"},
    {"Mitología mesopotámica. ¿Quién es la \"diosa de la medicina\", a la que acompaña un perro?", " Gula", " Aya", " Antu"},
    {"Mitología mesopotámica. ¿Quién es el \"superviviente del diluvio\" al que visita Gilgamesh?", " Utnapishtim", " Lugalbanda", " Etana"},
    // Roman mythology
    {"Mitología romana. ¿Quién es la \"diosa de los árboles frutales\"?", " Pomona", " Belona", " Laverna"},
    {"Mitología romana. ¿Quién es el \"dios de los rayos nocturnos\"?", " Sumano", " Quirino", " Término"},
    {"Mitología romana. ¿Quién es la \"diosa de los goznes de las puertas\"?", " Cardea", " Carmenta", " Feronia"},
    {"Mitología romana. ¿Quién es la \"diosa de los funerales\"?", " Libitina", " Lucina", " Fornax"},
    {"Mitología romana. ¿Quién es el \"dios del cambio de las estaciones\", capaz de adoptar cualquier forma?", " Vertumno", " Portuno", " Vejovis"},
    {"Mitología romana. ¿Qué divinidad, \"protectora de pastores y rebaños\", tenía su fiesta el 21 de abril?", " Pales", " Ops", " Angerona"},
    {"Mitología romana. ¿Qué diosa es la \"esposa de Neptuno\"?", " Salacia", " Juturna", " Egeria"},
    {"Mitología romana. ¿Quién es el \"protector del grano almacenado\", que tenía un altar subterráneo en el Circo Máximo?", " Conso", " Jano", " Fauno"},
    {"Mitología romana. ¿Quién es la \"diosa de los vapores malolientes\" que brotan de la tierra?", " Mefitis", " Rumina", " Meditrina"},
    {"Mitología romana. ¿Quién es la \"diosa del amanecer\"?", " Mater Matuta", " Anna Perenna", " Bona Dea"},
    {"Mitología romana. ¿A qué divinidad se rogaba que alejase \"la roya del trigo\"?", " Robigo", " Abeona", " Cloacina"},
    // Sardinian mythology
    {"Mitología sarda. ¿Cómo se llaman las \"pequeñas hadas tejedoras\" que habitan en tumbas excavadas en la roca?", " Janas", " Panas", " Cogas"},
    {"Mitología sarda. ¿Quién es el \"héroe llegado de Iberia\" que fundó la primera ciudad de la isla?", " Nórax", " Yolao", " Aristeo"},
    {"Mitología sarda. ¿Quién es el \"portador de la lluvia\", al que se invocaba en tiempos de sequía?", " Maimone", " Ammutadori", " Erchitu"},
    // Sumerian mythology
    {"Mitología sumeria. ¿Quién es la \"diosa de la cerveza\"?", " Ninkasi", " Ninlil", " Ningal"},
    {"Mitología sumeria. ¿Quién es el \"señor de las aguas dulces y de la sabiduría\", venerado en Eridu?", " Enki", " Enlil", " Utu"},
    {"Mitología sumeria. ¿Quién es el \"dios pastor\", esposo de Inanna?", " Dumuzi", " Ningirsu", " Ishkur"},
    {"Mitología sumeria. ¿Quién es la \"diosa de la escritura y del grano\"?", " Nisaba", " Uttu", " Ninhursag"},
    // Basque mythology
    {"Mitología vasca. ¿Quién es la \"Dama de Anboto\"?", " Mari", " Ilargi", " Eguzki"},
    {"Mitología vasca. ¿Quién es el peludo \"señor del bosque\", que protege los rebaños?", " Basajaun", " Mikelats", " Odei"},
    {"Mitología vasca. ¿Quién es el \"gigante de un solo ojo\"?", " Tartalo", " Aatxe", " Urtzi"},
    {"Mitología vasca. ¿Quién es el \"genio de la noche\", que castiga a quien trabaja tras la puesta del sol?", " Gaueko", " Atarrabi", " Eate"},
    {"Mitología vasca. ¿Cómo se llama el \"dragón de siete cabezas\"?", " Herensuge", " Akerbeltz", " Zezengorri"},
    {"Mitología vasca. ¿Qué seres son las \"ninfas con pies de pato\" que se peinan junto a los ríos?", " Lamiak", " Jentilak", " Iratxoak"},
    {"Mitología vasca. ¿Quién es el \"genio de las pesadillas\", que aprieta la garganta de los durmientes?", " Inguma", " Sugaar", " Ortzadar"},
    {"Mitología vasca. ¿Quiénes son los \"duendes diminutos\" que caben en un alfiletero y trabajan sin descanso?", " Galtzagorriak", " Jentilak", " Mairuak"},
    {"Mitología vasca. ¿Qué héroe es el \"ladrón del secreto del trigo\", que se lleva los granos en el calzado?", " Martin Txiki", " Olentzero", " Mateo Txistu"},
    {"Mitología vasca. ¿Qué nombre recibe la \"Madre Tierra\"?", " Amalur", " Ilazki", " Ekhi"},
    // Japanese mythology
    {"Mitología japonesa. ¿Quién es la \"diosa del Sol\"?", " Amaterasu", " Izanami", " Kushinada-hime"},
    {"Mitología japonesa. ¿Quién es el \"dios de la Luna\"?", " Tsukuyomi", " Sarutahiko", " Takemikazuchi"},
    {"Mitología japonesa. ¿Quién es el \"vencedor de la serpiente de ocho cabezas\"?", " Susanoo", " Izanagi", " Ninigi"},
    {"Mitología japonesa. ¿Quién es la \"diosa de la alegría\", que bailó ante la cueva celestial?", " Ame-no-Uzume", " Toyotama-hime", " Iwanaga-hime"},
    {"Mitología japonesa. ¿Quién es el \"dios del fuego\", que abrasó a su madre al nacer?", " Kagutsuchi", " Omoikane", " Sukunabikona"},
    {"Mitología japonesa. ¿Quién es la \"divinidad del arroz\", que tiene zorros por mensajeros?", " Inari", " Hachiman", " Tenjin"},
    {"Mitología japonesa. ¿Quién es la \"diosa del monte Fuji y de los cerezos en flor\"?", " Konohana-sakuya-hime", " Tamayori-hime", " Ishikori-dome"},
    {"Mitología japonesa. ¿Quién es el \"dios del viento\", que carga con un gran saco?", " Fujin", " Raijin", " Suijin"},
    {"Mitología japonesa. ¿Cuál de los siete dioses de la fortuna es el \"patrón de los pescadores\"?", " Ebisu", " Hotei", " Jurojin"},
    {"Mitología japonesa. ¿Quién es el \"dios del mar\", padre de la princesa Toyotama?", " Watatsumi", " Takemikazuchi", " Futsunushi"},
    {"Mitología japonesa. ¿Quién es el \"señor de Izumo\" que curó a la liebre de Inaba?", " Okuninushi", " Takeminakata", " Kotoshironushi"},
    {"Mitología japonesa. ¿Quién es la \"diosa de la música\", que toca el laúd biwa?", " Benzaiten", " Kichijoten", " Marishiten"},
    {"Mitología japonesa. ¿Qué criatura es el \"siluro gigante\" que provoca los terremotos?", " Namazu", " Kappa", " Tengu"},
});

} // namespace

// Built in the same way as n2, with the settings first and the bank second, from constants that
// exist before any run-time initialisation. The bank passed here holds answers as text, numbers
// included: the row on the fourth electron shell has " 32", not 32, and every answer starts with a
// space, which a new row should keep. The right answer must stay first among the three, since
// nothing else in a row marks it. A wrong answer may serve in several rows, as " Jentilak" does
// beside both " Lamiak" and " Galtzagorriak". The escaped quotes in many questions are part of the
// text itself.
const Nivel n20{config, banco};

} // namespace zoravin
