// Level 10: earth science, history and more. It is the last level of principiante.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Builds level 10 of the quiz from two compile-time constants, the level's settings and its
// question bank, and joins them in one constant object at the end. Rows of text go through
// repartir while the program is being compiled, and its result becomes the bank. The bank and the
// settings stay private to this source file, so the level object is the one thing defined here
// that other files can be given. Nothing in the file changes at run time.
constexpr configNivel config{
    .numeroNivel = 10,
    .premio = 2200,
    .multiplicadorAzar = 98,
    .contadorPorDificultad = {.principiante = "10/10 ", .avanzado = "10/15 ", .experto = "10/20 "},
    .pantallaSiguiente = "n11",
    .reglaFinal = {.principiante = true},
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Rocks and crystals
    {"¿Qué roca se convierte en mármol por metamorfismo?", " La caliza", " La arenisca", " La arcilla"},
    {"¿Cuáles son los tres minerales característicos del granito?", " Cuarzo, feldespato y mica", " Cuarzo, calcita y olivino", " Feldespato, yeso y pirita"},
    {"¿Cuál de estas rocas es un vidrio volcánico natural?", " La obsidiana", " La antracita", " La cuarcita"},
    {"¿Por qué las rocas plutónicas tienen cristales visibles a simple vista?", " Porque el magma se enfrió muy despacio", " Porque el magma se enfrió de golpe", " Porque el agua del mar los fue depositando"},
    {"¿A qué grupo de rocas pertenece el gneis?", " A las metamórficas", " A las sedimentarias", " A las volcánicas"},
    {"¿Qué roca forma las columnas hexagonales de la Calzada del Gigante, en Irlanda del Norte?", " El basalto", " La pizarra", " La dolomía"},
    {"¿En qué sistema cristaliza la halita o sal gema?", " En el cúbico", " En el hexagonal", " En el monoclínico"},
    {"En cristalografía, ¿qué es una macla?", " Una unión simétrica de cristales del mismo mineral", " Una burbuja de gas atrapada en el interior de un cristal", " Una impureza que cambia el color de un cristal"},
    // The Earth's interior and the ocean floor
    {"¿Qué discontinuidad separa la corteza terrestre del manto?", " La de Mohorovicic", " La de Lehmann", " La de Conrad"},
    {"¿A qué profundidad aproximada está la discontinuidad de Gutenberg, donde empieza el núcleo terrestre?", " A 2.900 km", " A 670 km", " A 1.400 km"},
    {"Comparada con la corteza continental, la corteza oceánica es:", " Más delgada y más densa", " Más gruesa y más densa", " Más delgada y más ligera"},
    {"¿Cómo se llama la fuerte pendiente que baja desde la plataforma continental hacia el fondo del océano?", " Talud", " Dorsal", " Rift"},
    {"¿En qué fosa oceánica se encuentra el abismo Challenger?", " En la de las Marianas", " En la de Puerto Rico", " En la de las Kuriles"},
    {"¿Dónde están las rocas más jóvenes de la corteza oceánica?", " En el eje de las dorsales", " En el fondo de las fosas", " En las llanuras abisales"},
    // Plate tectonics
    {"¿Qué capa de la Tierra está dividida en placas tectónicas?", " La litosfera", " La astenosfera", " La mesosfera"},
    {"¿Qué mar se ensancha poco a poco porque se separan las dos placas tectónicas de sus orillas?", " El mar Rojo", " El mar Negro", " El mar Báltico"},
    // Folds and faults
    {"¿Cómo se llama el pliegue que tiene los estratos más antiguos en su núcleo?", " Anticlinal", " Sinclinal", " Monoclinal"},
    {"¿Qué nombre recibe la zona de máxima curvatura de un pliegue?", " Charnela", " Flanco", " Buzamiento"},
    {"¿Qué tipo de esfuerzo produce una falla inversa?", " La compresión", " La distensión", " La torsión"},
    {"¿Cómo llaman los geólogos a un bloque que queda elevado entre dos fallas?", " Horst", " Graben", " Loess"},
    {"Una fractura de la roca en la que los bloques no se han desplazado es una...", " Diaclasa", " Discordancia", " Colada"},
    // Weathering and sediments
    {"¿Cómo se llama la rotura de las rocas por el agua que se congela en sus grietas?", " Gelifracción", " Solifluxión", " Lixiviación"},
    {"¿Cuál de estos procesos es una forma de meteorización química?", " La hidrólisis", " La termoclastia", " La descompresión"},
    {"¿Cuál de estos sedimentos tiene el grano más fino?", " La arcilla", " El limo", " La arena"},
    {"¿Qué nombre recibe el conjunto de procesos que convierten un sedimento suelto en roca?", " Diagénesis", " Orogénesis", " Edafogénesis"},
    // Stratigraphy and dating
    {"Según el principio de superposición, en una serie de estratos sin alterar, ¿cuál es el más antiguo?", " El que está más abajo", " El que está más arriba", " El que tiene más espesor"},
    {"¿Qué principio de la geología se resume en que el presente es la clave del pasado?", " El actualismo", " El catastrofismo", " El neptunismo"},
    {"¿Cómo debe ser una especie para servir de fósil guía?", " Muy extendida y de existencia breve", " Muy extendida y de existencia larga", " Muy localizada y de existencia larga"},
    {"Datación radiométrica: ¿en qué elemento estable acaba convertido el uranio 238?", " En plomo", " En hierro", " En mercurio"},
    {"¿Qué gas, nacido de la desintegración del potasio, se mide para fechar rocas volcánicas?", " El argón", " El radón", " El neón"},
    // The early Earth
    {"¿Qué gas, hoy abundante, faltaba casi por completo en la atmósfera de la Tierra primitiva?", " El oxígeno", " El nitrógeno", " El vapor de agua"},
    {"¿Cómo se llaman las rocas laminadas, obra de microbios, que figuran entre las huellas de vida más antiguas?", " Estromatolitos", " Coprolitos", " Batolitos"},
    {"Según la hipótesis del gran impacto, ¿cómo se llama el protoplaneta que chocó con la Tierra y dio origen a la Luna?", " Tea", " Vulcano", " Faetón"},
    // Astronomers and the history of science
    {"¿Qué astrónomo estableció que los planetas describen elipses alrededor del Sol?", " Johannes Kepler", " Nicolás Copérnico", " Galileo Galilei"},
    {"¿Qué sabio griego calculó el tamaño de la Tierra comparando las sombras en Alejandría y en la actual Asuán?", " Eratóstenes", " Arquímedes", " Anaximandro"},
    {"¿Qué astrónomo danés llevaba una nariz postiza tras perder parte de la suya en un duelo?", " Tycho Brahe", " Ole Römer", " Ejnar Hertzsprung"},
    {"¿Quién escribió el \"Almagesto\", el gran tratado de la astronomía geocéntrica?", " Claudio Ptolomeo", " Aristarco de Samos", " Hiparco de Nicea"},
    {"¿Qué demostró Léon Foucault en 1851 con un enorme péndulo colgado en el Panteón de París?", " Que la Tierra gira sobre su eje", " Que la Tierra está achatada por los polos", " Que el aire pesa"},
    {"¿A qué se dedicaba William Herschel antes de hacerse famoso como astrónomo?", " A la música", " A la medicina", " A la abogacía"},
    {"¿Qué astrónomo presentó en 1980 la serie de divulgación \"Cosmos\"?", " Carl Sagan", " Fred Hoyle", " Frank Drake"},
    {"¿En qué ciudad enseñó matemáticas y astronomía la filósofa Hipatia?", " En Alejandría", " En Antioquía", " En Siracusa"},
    {"¿Por explicar qué fenómeno se concedió a Einstein el Nobel de Física?", " El efecto fotoeléctrico", " La dilatación del tiempo", " La curvatura de la luz"},
    {"¿Qué astrónoma halló la relación entre el brillo y el periodo de las cefeidas, clave para medir el universo?", " Henrietta Leavitt", " Caroline Herschel", " Vera Rubin"},
    // Architects
    {"¿Qué arquitecto diseñó el Museo Guggenheim de Bilbao?", " Frank Gehry", " Norman Foster", " Jean Nouvel"},
    {"¿Quién proyectó la Casa de la Cascada, en Pensilvania?", " Frank Lloyd Wright", " Louis Sullivan", " Philip Johnson"},
    {"¿Qué arquitecto ideó los principales edificios oficiales de Brasilia?", " Oscar Niemeyer", " Álvaro Siza", " Luis Barragán"},
    {"¿Cuál de estos edificios de Barcelona es obra de Gaudí?", " La Casa Vicens", " El Palau de la Música Catalana", " La Casa Amatller"},
    {"¿Qué arquitecto levantó la pirámide de cristal del Louvre?", " Ieoh Ming Pei", " Renzo Piano", " Tadao Ando"},
    {"¿Quién proyectó la Villa Saboya, una casa blanca alzada sobre pilotes cerca de París?", " Le Corbusier", " Walter Gropius", " Alvar Aalto"},
    {"¿Qué arquitecto español firmó el Kursaal de San Sebastián y el Museo de Arte Romano de Mérida?", " Rafael Moneo", " Santiago Calatrava", " Ricardo Bofill"},
    {"¿Quién diseñó el pabellón alemán de la Exposición de Barcelona de 1929?", " Mies van der Rohe", " Peter Behrens", " Erich Mendelsohn"},
    // Spanish history
    {"¿Qué tratado de 1494 repartió entre Castilla y Portugal las tierras por descubrir?", " El de Tordesillas", " El de Alcañices", " El de Zaragoza"},
    {"¿Quién fue el valido de Felipe III que trasladó la corte a Valladolid?", " El duque de Lerma", " El conde-duque de Olivares", " El duque de Alba"},
    {"¿En qué batalla de 1521 fueron derrotados los comuneros Padilla, Bravo y Maldonado?", " En Villalar", " En Toro", " En Olmedo"},
    {"¿Qué población fue expulsada de España a partir de 1609?", " Los moriscos", " Los judíos", " Los jesuitas"},
    {"¿Qué reino se sublevó en 1640 y acabó separándose de la Monarquía Hispánica?", " Portugal", " Nápoles", " Sicilia"},
    {"¿Qué acuerdo de 1412 dio la Corona de Aragón a Fernando de Antequera?", " El Compromiso de Caspe", " La Concordia de Segovia", " El Pacto de los Toros de Guisando"},
    {"¿Qué acuerdos firmaron en 1977 el Gobierno español y la oposición para frenar la crisis económica?", " Los Pactos de la Moncloa", " Los Pactos de Madrid", " Los Pactos de la Zarzuela"},
    // European history
    {"¿En qué ciudad dio a conocer Lutero sus 95 tesis?", " En Wittenberg", " En Worms", " En Augsburgo"},
    {"¿Cuál de las esposas de Enrique VIII fue la madre de Isabel I de Inglaterra?", " Ana Bolena", " Catalina de Aragón", " Juana Seymour"},
    {"¿A qué guerra puso fin la Paz de Westfalia?", " A la de los Treinta Años", " A la de los Siete Años", " A la de las Dos Rosas"},
    {"¿Quién mandaba a los camisas rojas que desembarcaron en Sicilia en 1860?", " Garibaldi", " Cavour", " Mazzini"},
    {"¿Dónde se proclamó el Imperio alemán en 1871?", " En el palacio de Versalles", " En la catedral de Aquisgrán", " En el palacio de Sanssouci"},
    {"¿En qué país aplastaron los tanques soviéticos una revolución en noviembre de 1956?", " En Hungría", " En Rumanía", " En Checoslovaquia"},
    // The human body
    {"¿Qué células de la retina nos permiten distinguir los colores?", " Los conos", " Los bastones", " Los melanocitos"},
    {"¿Cómo se llama la unidad microscópica del riñón que filtra la sangre?", " Nefrona", " Uréter", " Acino"},
    {"¿Qué conducto comunica el oído medio con la faringe?", " La trompa de Eustaquio", " El conducto de Wirsung", " El acueducto de Silvio"},
    {"¿Qué parte del ojo cambia de forma para enfocar de cerca?", " El cristalino", " La esclerótica", " La coroides"},
    {"¿Qué perciben los corpúsculos de Pacini de la piel?", " La presión y la vibración", " El frío y el calor", " El dolor y el picor"},
    {"¿Para qué sirven los conductos semicirculares del oído interno?", " Para mantener el equilibrio", " Para captar los sonidos agudos", " Para producir el cerumen"},
    // Mathematics
    {"Una pieza tiene una masa de 240 gramos y un volumen de 30 centímetros cúbicos. ¿Cuál es su densidad, en gramos por centímetro cúbico?", " 8", " 0,8", " 0,125"},
    {"¿Qué ecuación expresa que el doble de la suma de un número y 3 vale 14?", " 2(x + 3) = 14", " 2x + 3 = 14", " 2 + (x + 3) = 14"},
    // Europe
    {"¿Cuál es la capital de Eslovenia?", " Liubliana", " Bratislava", " Zagreb"},
    {"¿De qué país báltico es capital Riga?", " De Letonia", " De Lituania", " De Estonia"},
    {"Si aterrizas en Podgorica, ¿a la capital de qué país has llegado?", " A la de Montenegro", " A la de Macedonia del Norte", " A la de Albania"},
    {"¿En qué ciudad tiene su sede el Banco Central Europeo?", " En Fráncfort", " En Bruselas", " En Luxemburgo"},
    {"¿En qué ciudad neerlandesa se firmó en 1992 el Tratado de la Unión Europea?", " En Maastricht", " En Ámsterdam", " En La Haya"},
    // Spain's relief and population
    {"¿Cuál es la cumbre más alta de los Pirineos?", " El Aneto", " El Monte Perdido", " El Posets"},
    {"¿En qué sierra se alza el pico Almanzor?", " En la de Gredos", " En la de Guadarrama", " En la de Cazorla"},
    {"¿A qué sistema montañoso pertenece el Moncayo?", " Al Sistema Ibérico", " Al Sistema Central", " A la Cordillera Cantábrica"},
    {"¿Con qué otro nombre se conoce el Naranjo de Bulnes?", " Picu Urriellu", " Peña Ubiña", " Torre Cerredo"},
    {"En 2020, ¿qué parte de la población de España vivía, aproximadamente, en Andalucía?", " El 18 %", " El 27 %", " El 36 %"},
    // Poets
    {"¿Con qué nombre firmó sus versos el chileno Neftalí Reyes?", " Pablo Neruda", " Vicente Huidobro", " Pablo de Rokha"},
    {"¿Qué poeta se llamaba en realidad Lucila Godoy?", " Gabriela Mistral", " Alfonsina Storni", " Juana de Ibarbourou"},
    {"¿Qué poeta portugués escribió bajo los nombres de Ricardo Reis y Álvaro de Campos?", " Fernando Pessoa", " Luis de Camoens", " Miguel Torga"},
    {"¿Qué poeta francés publicó \"Las flores del mal\"?", " Charles Baudelaire", " Arthur Rimbaud", " Paul Verlaine"},
    {"¿Qué poeta romántico inglés murió en Grecia, adonde había ido a luchar por la independencia del país?", " Lord Byron", " John Keats", " Percy Shelley"},
    // Early video games
    {"¿Qué compañía lanzó en 1972 la máquina recreativa Pong?", " Atari", " Namco", " Taito"},
    {"¿En qué recreativa de 1981 apareció Mario por primera vez?", " Donkey Kong", " Frogger", " Bubble Bobble"},
    {"¿Con qué nombre se vendió en Estados Unidos la consola Mega Drive?", " Genesis", " Saturn", " Master System"},
    {"¿Qué empresa británica lanzó en 1982 el ZX Spectrum?", " Sinclair", " Amstrad", " Acorn"},
    {"En Street Fighter II, ¿qué país representa Blanka, el luchador de piel verde?", " Brasil", " Tailandia", " La India"},
    // Pop music and best-sellers
    {"¿Qué cantante se llama en realidad Stefani Germanotta?", " Lady Gaga", " Katy Perry", " Lana Del Rey"},
    {"¿Quién escribió \"Yo antes de ti\", la historia de amor de Louisa Clark y Will Traynor?", " Jojo Moyes", " Nicholas Sparks", " Cecelia Ahern"},
    // Cinema
    {"¿Qué actor interpretó a Norman Bates en \"Psicosis\", de Hitchcock?", " Anthony Perkins", " Montgomery Clift", " Farley Granger"},
    {"¿Cuál es el oficio del protagonista de \"La ventana indiscreta\", inmovilizado por una pierna rota?", " Fotógrafo", " Detective", " Novelista"},
    {"¿En qué planeta pantanoso entrena Yoda a Luke en \"El Imperio contraataca\"?", " En Dagobah", " En Tatooine", " En Hoth"},
    {"¿Qué actor da vida a Hache en \"Tres metros sobre el cielo\"?", " Mario Casas", " Hugo Silva", " Miguel Ángel Silvestre"},
    {"¿Qué actriz sufre los ataques de gaviotas y cuervos en \"Los pájaros\"?", " Tippi Hedren", " Kim Novak", " Grace Kelly"},
    {"¿Qué persigue a Cary Grant por un campo solitario en \"Con la muerte en los talones\"?", " Una avioneta fumigadora", " Una jauría de perros", " Una máquina cosechadora"},
    {"En la saga Star Wars, ¿a qué especie pertenece Chewbacca?", " A los wookiees", " A los ewoks", " A los jawas"},
});

} // namespace

// A const object at namespace scope has internal linkage unless an earlier declaration says
// extern, so other files can link to this one only if such a declaration has been seen first. Both
// arguments are constexpr, so their values are fixed before any run-time initialisation starts,
// and they last as long as the program does.
const Nivel n10{config, banco};

} // namespace zoravin
