// Level 16: the humanities. It gives a star back.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Fixes the settings of level 16, which differ in shape from those of level 13. The counter has
// just an experto text, "16/20 ": in level 13 the avanzado text counts up to 15, and 16 would fall
// outside that total. The avanzado member is still there and holds its default, so code that reads
// it for this level must not expect a text like "16/15 ". Here estrellaExtra is switched on, while
// pedirBanner is left to the struct's default. The next screen is given as the text "n17", which
// the compiler does not check against the object of that name, so renaming the object leaves this
// string behind.
constexpr configNivel config{
    .numeroNivel = 16,
    .premio = 5700,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.experto = "16/20 "},
    .pantallaSiguiente = "n17",
    .estrellaExtra = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Circulatory system and chemistry
    {"¿Qué parte del volumen de la sangre corresponde, aproximadamente, al plasma?", " El 55 %", " El 75 %", " El 90 %"},
    {"¿Qué válvula comunica la aurícula y el ventrículo izquierdos del corazón?", " La mitral", " La tricúspide", " La aórtica"},
    {"¿Qué vena lleva al hígado la sangre que viene del intestino?", " La porta", " La ácigos", " La cava"},
    {"¿Dónde nace normalmente el impulso eléctrico de cada latido?", " En el nódulo sinusal", " En el haz de His", " En el seno coronario"},
    {"¿Qué matraz lleva un tubo lateral para poder filtrar al vacío?", " El kitasato", " El erlenmeyer", " El aforado"},
    // Ancient and medieval history
    {"¿Qué presocrático vio el principio de todas las cosas en el ápeiron, lo ilimitado?", " Anaximandro", " Anaxímenes", " Jenófanes"},
    {"¿Quién fue el último califa omeya de Córdoba, depuesto en 1031?", " Hisham III", " Alhakén II", " Abderramán V"},
    {"¿Qué magistrados romanos velaban por los mercados y organizaban juegos públicos?", " Los ediles", " Los cuestores", " Los censores"},
    // Painters
    {"¿En qué archipiélago murió el pintor Paul Gauguin?", " En las Marquesas", " En las Fiyi", " En las Marianas"},
    {"¿Qué pintor francés es conocido como \"el Aduanero\"?", " Henri Rousseau", " Odilon Redon", " Gustave Moreau"},
    // Greece and Rome
    {"¿A qué filósofo griego apodaron \"el Oscuro\"?", " A Heráclito", " A Parménides", " A Demócrito"},
    {"¿Quién fundó la escuela estoica?", " Zenón de Citio", " Zenón de Elea", " Pirrón de Elis"},
    {"¿Qué héroe griego dio muerte a la Quimera?", " Belerofonte", " Meleagro", " Triptólemo"},
    {"¿Qué ciudad antigua excavó Heinrich Schliemann en la colina de Hisarlik?", " Troya", " Tirinto", " Mileto"},
    // Painters, rulers and religions
    {"¿En qué ciudad nació y trabajó el pintor Johannes Vermeer?", " En Delft", " En Leiden", " En Haarlem"},
    {"¿A qué faraón, vencedor en Megido, se ha llamado \"el Napoleón de Egipto\"?", " A Tutmosis III", " A Amenhotep III", " A Ramsés II"},
    {"¿Qué día celebra México su independencia?", " El 16 de septiembre", " El 5 de mayo", " El 20 de noviembre"},
    {"¿Quién era el dios azteca de la lluvia?", " Tláloc", " Xólotl", " Tonatiuh"},
    {"¿Qué artista flamenco fue el pintor principal de Carlos I de Inglaterra desde 1632?", " Anton van Dyck", " Jacob Jordaens", " David Teniers"},
    {"¿Qué papa, antiguo ermitaño, renunció en 1294 tras cinco meses de pontificado?", " Celestino V", " Bonifacio VIII", " Urbano IV"},
    {"¿Qué legislador abolió en Atenas la esclavitud por deudas?", " Solón", " Dracón", " Clístenes"},
    // Medieval and modern history
    {"¿Quiénes llegaron del norte de África y derrotaron a Alfonso VI en Sagrajas?", " Los almorávides", " Los almohades", " Los benimerines"},
    {"¿Qué victoria de 1707 abrió a Felipe V las puertas del reino de Valencia?", " La de Almansa", " La de Brihuega", " La de Villaviciosa"},
    {"¿Qué reino obtuvo el duque de Saboya en 1713 por la paz de Utrecht?", " Sicilia", " Cerdeña", " Nápoles"},
    {"¿Qué emperatriz bizantina, antigua actriz, fue la esposa de Justiniano I?", " Teodora", " Irene", " Pulqueria"},
    {"¿En qué batalla de 1071 apresaron los turcos selyúcidas al emperador de Bizancio?", " En Manzikert", " En Miriocéfalo", " En Nicópolis"},
    {"¿A qué ilustrado puso Carlos III al frente de las nuevas poblaciones de Sierra Morena?", " A Pablo de Olavide", " A Gregorio Mayans", " A José Cadalso"},
    {"¿Qué rey inglés perdió el trono en la Revolución Gloriosa?", " Jacobo II", " Carlos II", " Jorge I"},
    // Islamic and Baroque architecture
    {"¿Cómo se llama la moldura rectangular que enmarca un arco en el arte islámico?", " Alfiz", " Mocárabe", " Alfarje"},
    {"¿Qué arquitecto barroco proyectó la iglesia romana de San Carlo alle Quattro Fontane?", " Borromini", " Bernini", " Maderno"},
    // Classical myth and literature
    {"¿Qué heroína griega perdió una carrera por pararse a recoger manzanas de oro?", " Atalanta", " Andrómeda", " Alcestis"},
    {"¿Qué poeta latino cantó en sus versos a una amada a la que llamaba Lesbia?", " Catulo", " Tibulo", " Propercio"},
    // Painters
    {"¿En qué ciudad nació Toulouse-Lautrec, que tiene allí su museo?", " En Albi", " En Arlés", " En Nimes"},
    {"¿En qué pueblo creó Monet su jardín con el estanque de los nenúfares?", " En Giverny", " En Barbizon", " En Pont-Aven"},
    {"¿Con qué nombre conocemos al pintor Jheronimus van Aken?", " El Bosco", " El Maestro de Flémalle", " Juan de Flandes"},
    // Greece
    {"¿Qué dinastía helenística tuvo su capital en Antioquía?", " La seléucida", " La atálida", " La ptolemaica"},
    {"¿Qué general derrotó a los espartanos en la batalla de Leuctra?", " Epaminondas", " Alcibíades", " Trasíbulo"},
    // Painters
    {"¿Qué pintora se casó con un hermano de Édouard Manet?", " Berthe Morisot", " Mary Cassatt", " Suzanne Valadon"},
    // Rivers
    {"¿Qué río traza buena parte de la frontera entre Rusia y China?", " El Amur", " El Lena", " El Yeniséi"},
    {"¿Qué río separa Sudáfrica de Namibia antes de llegar al mar?", " El Orange", " El Limpopo", " El Cunene"},
    // Antiquity and the modern age
    {"¿Quiénes escoltaban a los magistrados romanos con las fasces al hombro?", " Los lictores", " Los augures", " Los feciales"},
    {"¿Qué héroe fundó Tebas tras sembrar los dientes de un dragón?", " Cadmo", " Pélope", " Dánao"},
    {"¿Qué era la mita en el virreinato del Perú?", " Un sistema de trabajo forzoso por turnos", " Un impuesto sobre la venta de mercancías", " Una asamblea de los vecinos de una ciudad"},
    {"¿Qué era la ataraxia que buscaban epicúreos y escépticos?", " La serenidad del ánimo", " La purificación del cuerpo", " El recuerdo de las ideas"},
    // Styles, ideas and religions
    {"El estilo Biedermeier, burgués y hogareño, floreció en Europa central en el periodo:", " 1815-1848", " 1740-1780", " 1890-1914"},
    {"¿Qué escuela económica, encabezada por Quesnay, veía en la tierra el origen de la riqueza?", " La fisiocracia", " El mercantilismo", " El cameralismo"},
    {"¿Cuál de los cinco pilares del islam es la limosna obligatoria?", " El zakat", " El salat", " La shahada"},
    // Islamic and Baroque architecture
    {"¿Qué ciudad de Irak, antigua capital abasí, es célebre por su gran alminar en espiral?", " Samarra", " Basora", " Kerbala"},
    {"¿Quién creó el Transparente, la gran obra barroca de la catedral de Toledo?", " Narciso Tomé", " Pedro de Ribera", " Alonso Cano"},
    {"¿Qué es un estípite, tan frecuente en los retablos barrocos?", " Una pilastra en forma de tronco de pirámide invertido", " Una columna con el fuste retorcido en forma de hélice", " Un frontón curvo partido en dos por el centro"},
    // Prehistory and Egypt
    {"¿Qué cultura del Paleolítico se asocia en Europa a los neandertales?", " La musteriense", " La magdaleniense", " La solutrense"},
    {"¿En qué ciudad se juntan el Nilo Blanco y el Nilo Azul?", " En Jartum", " En Asuán", " En Yuba"},
    // Medieval and modern history
    {"¿Quiénes eran los muladíes en al-Ándalus?", " Los hispanos convertidos al islam y sus descendientes", " Los cristianos que conservaban su religión", " Los esclavos europeos que servían en palacio"},
    {"¿Cómo se llamaban los tributos que las taifas pagaban a los reyes cristianos?", " Parias", " Alcabalas", " Sisas"},
    {"¿Qué era el juicio de residencia en la América española?", " El examen de la gestión de un cargo al acabar su mandato", " El trámite necesario para instalarse en las Indias", " El pleito por la propiedad de una casa o hacienda"},
    {"¿Qué apodo recibían los partidarios del Parlamento en la guerra civil inglesa?", " Cabezas redondas", " Caballeros", " Mendigos del mar"},
    // Prehistory and history
    {"¿A qué metal debe su nombre el Calcolítico?", " Al cobre", " Al estaño", " Al hierro"},
    {"¿Qué dinastía reinaba en Constantinopla cuando la ciudad cayó en 1453?", " Los Paleólogo", " Los Comneno", " Los Láscaris"},
    {"¿Qué es un crómlech?", " Un círculo de grandes piedras hincadas en el suelo", " Una muralla de enormes bloques unidos sin argamasa", " Un poblado de cabañas sobre postes en un lago"},
    {"¿Qué ministro de Fernando VI impulsó un gran catastro de la Corona de Castilla?", " El marqués de la Ensenada", " El conde de Floridablanca", " El marqués de Esquilache"},
    {"¿Para qué servía el hipocausto en un edificio romano?", " Para calentar las salas desde debajo del suelo", " Para recoger el agua de lluvia en el atrio", " Para quemar las ofrendas a los dioses"},
    {"¿Qué estilo portugués adorna sus edificios con sogas y esferas armilares de piedra?", " El manuelino", " El pombalino", " El joanino"},
    {"¿Qué prehistoriador acuñó el concepto de revolución neolítica?", " Gordon Childe", " Henri Breuil", " Arthur Evans"},
    {"¿Qué yacimiento austriaco da nombre a la primera Edad del Hierro en Europa central?", " Hallstatt", " Willendorf", " Carnuntum"},
    {"¿En qué puerto de Nueva España terminaba su travesía el galeón de Manila?", " En Acapulco", " En Veracruz", " En Campeche"},
    {"El último de los grandes periodos culturales del Paleolítico superior en Europa occidental es el:", " Magdaleniense", " Auriñaciense", " Gravetiense"},
    {"¿Bajo qué rey se levantó Santa María del Naranco, joya del prerrománico asturiano?", " Ramiro I", " Alfonso II", " Fruela I"},
    // The Americas and the Church
    {"¿Quién mandaba el ejército independentista en la batalla de Ayacucho?", " Antonio José de Sucre", " José de San Martín", " José Antonio Páez"},
    {"¿En qué ciudad se declaró la independencia argentina el 9 de julio de 1816?", " En Tucumán", " En Mendoza", " En Rosario"},
    {"¿Qué país celebra su independencia el 28 de julio?", " Perú", " Chile", " Colombia"},
    {"¿Quién proclamó la independencia de Haití en 1804?", " Jean-Jacques Dessalines", " Toussaint Louverture", " Jean-Pierre Boyer"},
    {"¿Qué doctrina condenó el concilio de Nicea en el año 325?", " El arrianismo", " El nestorianismo", " El monofisismo"},
    {"¿Qué prócer uruguayo recibió el título de Protector de los Pueblos Libres?", " José Gervasio Artigas", " Manuel Oribe", " Fructuoso Rivera"},
    {"¿Qué país latinoamericano envió una división a luchar en Italia en la Segunda Guerra Mundial?", " Brasil", " México", " Cuba"},
    // Judaism
    {"¿Qué es la mezuzá en un hogar judío?", " Un pergamino que se fija en la jamba de la puerta", " Un pan trenzado que se bendice el viernes", " Un manto con flecos que se viste para la oración"},
    {"¿Qué oración judía empieza con las palabras \"Escucha, Israel\"?", " El Shemá", " El Kadish", " La Amidá"},
    {"¿En qué fiesta judía, con disfraces y carracas, se lee el libro de Ester?", " En Purim", " En Shavuot", " En Pésaj"},
    {"¿Qué es costumbre hacer durante la fiesta judía de Sucot?", " Comer en una cabaña techada con ramas", " Ayunar un día entero vestido de blanco", " Retirar de la casa todo el pan con levadura"},
    {"¿Cómo se llama el cuerno de carnero que suena en el Año Nuevo judío?", " Shofar", " Kinor", " Dreidel"},
    {"¿Qué dos partes componen el Talmud?", " La Mishná y la Guemará", " La Torá y los Salmos", " El Tárgum y la Masorá"},
    {"¿Cuántos adultos hacen falta para el minyán, el cuórum de la oración pública judía?", " Diez", " Doce", " Trece"},
    {"¿Qué sabio judío escribió la Guía de perplejos?", " Maimónides", " Ibn Gabirol", " Yehudá Haleví"},
    {"¿En qué fortaleza junto al mar Muerto resistieron a Roma los últimos rebeldes judíos hacia el año 73?", " En Masada", " En Gamala", " En Jotapata"},
    {"¿Qué conmemora la fiesta judía de Janucá?", " La nueva dedicación del Templo por los macabeos", " La entrega de la Ley a Moisés en el monte Sinaí", " El regreso a Jerusalén tras el destierro de Babilonia"},
    {"¿Qué obra capital de la cábala apareció en la Castilla del siglo XIII?", " El Zóhar", " El Sidur", " El Kuzarí"},
    {"¿Qué era la mikvé de una judería?", " El baño ritual", " El horno comunal", " La escuela rabínica"},
    {"¿Quién encabezó la gran revuelta judía contra el emperador Adriano?", " Simón bar Kojba", " Judas Macabeo", " Juan de Giscala"},
    // Capitals
    {"¿Cuál es la capital de Kirguistán?", " Biskek", " Osh", " Dusambé"},
    {"¿De qué país es capital Asjabad, la ciudad del mármol blanco?", " De Turkmenistán", " De Tayikistán", " De Kazajistán"},
    {"¿Qué ciudad es la capital de Uzbekistán?", " Taskent", " Samarcanda", " Bujará"},
    {"¿Qué capital del Cáucaso tiene el monte Ararat como telón de fondo?", " Ereván", " Tiflis", " Bakú"},
    {"¿Qué ciudad fue la capital de Kazajistán hasta 1997?", " Almaty", " Karagandá", " Shymkent"},
    {"¿Qué capital de Asia central se llamó Stalinabad hasta 1961?", " Dusambé", " Taskent", " Asjabad"},
    {"¿Qué capital, famosa por sus baños de azufre, se alza a orillas del río Kurá?", " Tiflis", " Bakú", " Ereván"},
    // Ancient Egypt
    {"¿Qué guardaban los egipcios en los vasos canopos?", " Las vísceras del difunto", " Los perfumes del embalsamador", " El vino para el más allá"},
    {"¿Cómo se llaman las figurillas que debían trabajar por el difunto egipcio en la otra vida?", " Ushebtis", " Mastabas", " Sistros"},
    {"¿Qué escritura acompaña a la jeroglífica y a la griega en la piedra de Rosetta?", " La demótica", " La hierática", " La copta"},
    {"¿Para qué faraón se construyó la pirámide escalonada de Saqqara?", " Para Zoser", " Para Esnefru", " Para Narmer"},
    {"¿Qué serpiente atacaba cada noche la barca de Ra?", " Apofis", " Uadyet", " Meretseger"},
    {"¿Con qué sustancia desecaban los cuerpos los embalsamadores egipcios?", " Con natrón", " Con cal viva", " Con azufre"},
    {"¿Qué faraón expulsó a los hicsos y fundó la dinastía XVIII?", " Amosis I", " Sesostris I", " Seti I"},
});

} // namespace

// Builds level 16 from two constexpr objects, which have their values before any run-time
// initialisation starts, so this line does not depend on the order in which source files are
// initialised. Being right belongs to a row and not to a text: " Dusambé" is a wrong answer for
// the capital of Kirguistán but the right one for the city once called Stalinabad, so answers
// cannot be pooled or matched across rows. Two prompts end in a colon instead of a question mark,
// and their answers complete the sentence, as " 1815-1848" does for the Biedermeier period; a new
// answer there must still read on from the prompt.
const Nivel n16{config, banco};

} // namespace zoravin
