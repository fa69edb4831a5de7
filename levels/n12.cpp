// Level 12: mostly cinema.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Defines level 12 of the quiz as constant data: a group of settings and a bank of questions,
// combined into a single object on the last definition. The bank is computed by repartir during
// compilation, so a row that it cannot process as a constant expression stops the build instead of
// failing during a game. The unnamed namespace gives the settings and the bank internal linkage,
// which lets another level file use the same two names without a clash at link time.
constexpr configNivel config{
    .numeroNivel = 12,
    .premio = 3200,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.avanzado = "12/15 ", .experto = "12/20 "},
    .pantallaSiguiente = "n13",
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Peninsulas
    {"¿Qué península comparten la Dinamarca continental y el extremo norte de Alemania?", " Jutlandia", " Escania", " Curlandia"},
    {"¿Qué península rusa, famosa por sus volcanes, se extiende entre el mar de Ojotsk y el de Bering?", " Kamchatka", " Taimyr", " Kola"},
    {"¿Qué península del Adriático se reparten Croacia, Eslovenia e Italia?", " Istria", " Gargano", " Salento"},
    // Landforms
    {"¿Cómo se llama la depresión cerrada, a menudo con forma de embudo, que el agua abre al disolver un terreno calizo?", " Dolina", " Morrena", " Cárcava"},
    {"En el Sáhara, ¿qué nombre recibe una gran extensión de arena cubierta de dunas?", " Erg", " Reg", " Hamada"},
    // Observing the sky
    {"¿Qué punto de la esfera celeste queda justo bajo los pies del observador, opuesto al cenit?", " El nadir", " El ápex", " El punto Aries"},
    {"¿Cómo se llama el cambio aparente de posición de una estrella cercana al observarla desde puntos opuestos de la órbita terrestre?", " Paralaje", " Nutación", " Libración"},
    {"¿Qué coordenada sitúa un astro en la esfera celeste junto con la declinación?", " La ascensión recta", " La elongación máxima", " La distancia cenital"},
    // Best-selling novels
    {"En la novela \"El código Da Vinci\", ¿de qué materia es profesor Robert Langdon en Harvard?", " Simbología religiosa", " Arqueología bíblica", " Paleografía medieval"},
    {"¿Cómo se llama el monje albino que persigue a los protagonistas de la novela \"El código Da Vinci\"?", " Silas", " Rémy", " Malaquías"},
    // Superhero films
    {"¿Qué actor dio vida al Joker en \"El caballero oscuro\"?", " Heath Ledger", " Jared Leto", " Joaquin Phoenix"},
    {"¿Quién pone voz a Groot en la versión original de \"Guardianes de la galaxia\"?", " Vin Diesel", " Bradley Cooper", " Dwayne Johnson"},
    {"¿Qué cineasta neozelandés dirigió \"Thor: Ragnarok\"?", " Taika Waititi", " Peter Jackson", " Andrew Niccol"},
    {"En \"Vengadores: Endgame\", ¿quién se sacrifica en el planeta Vormir para conseguir la Gema del Alma?", " Viuda Negra", " Ojo de Halcón", " Nébula"},
    {"¿Quién interpretó al Duende Verde en la película \"Spider-Man\" de 2002?", " Willem Dafoe", " Alfred Molina", " Michael Keaton"},
    {"¿En qué conflicto combate Diana en la película \"Wonder Woman\" de 2017?", " En la Primera Guerra Mundial", " En la Segunda Guerra Mundial", " En la guerra de Corea"},
    {"¿Qué actor encarnó a Bruce Banner en \"El increíble Hulk\", de 2008?", " Edward Norton", " Eric Bana", " Mark Ruffalo"},
    {"¿Cómo se llama el aspirante a cómico que protagoniza la película \"Joker\", de 2019?", " Arthur Fleck", " Jack Napier", " Oswald Cobblepot"},
    {"¿Quién interpreta a Magneto de adulto en \"X-Men: Primera generación\"?", " Michael Fassbender", " James McAvoy", " Nicholas Hoult"},
    {"En \"El protegido\", ¿de qué catástrofe sale ileso el personaje de Bruce Willis al comienzo de la historia?", " De un accidente de tren", " De un accidente de avión", " Del incendio de un hotel"},
    // Thrillers and science fiction
    {"En \"Origen\", ¿qué objeto usa Cobb para comprobar si está soñando?", " Una peonza", " Un dado trucado", " Una pieza de ajedrez"},
    {"¿Cómo se llama el agujero negro de la película \"Interstellar\"?", " Gargantúa", " Leviatán", " Polifemo"},
    {"¿Qué actor protagoniza \"Memento\", en la que un hombre se tatúa las pistas que no puede recordar?", " Guy Pearce", " Christian Bale", " Aaron Eckhart"},
    {"¿Qué estrella de la música interpreta a Nikola Tesla en \"El truco final\"?", " David Bowie", " Mick Jagger", " Sting"},
    {"En \"Seven\", ¿a qué pecado capital corresponde la primera víctima del asesino que encuentran los detectives?", " A la gula", " A la lujuria", " A la soberbia"},
    {"¿Qué producto fabrica y vende Tyler Durden en \"El club de la lucha\"?", " Jabón", " Cerveza", " Betún"},
    {"¿Qué actriz da vida a Amy, la esposa desaparecida de \"Perdida\", de David Fincher?", " Rosamund Pike", " Rooney Mara", " Naomi Watts"},
    {"¿Quién interpreta a Mark Zuckerberg en \"La red social\"?", " Jesse Eisenberg", " Andrew Garfield", " Michael Cera"},
    {"¿Por qué apodo se conoce al asesino que Clarice Starling intenta atrapar en \"El silencio de los corderos\"?", " Buffalo Bill", " El Dragón Rojo", " Billy el Niño"},
    {"¿A qué misterioso criminal temen todos en \"Sospechosos habituales\"?", " Keyser Söze", " Hans Gruber", " Anton Chigurh"},
    {"En \"La llegada\", ¿en qué es experta la protagonista, a la que el ejército recluta cuando aparecen doce naves extraterrestres?", " En lenguas", " En genética", " En robótica"},
    {"¿Qué actor acompaña a Will Smith, como el agente K, en \"Men in Black\", de 1997?", " Tommy Lee Jones", " Gene Hackman", " Samuel L. Jackson"},
    // Action films
    {"¿En qué rascacielos se enfrenta John McClane a los asaltantes en \"Jungla de cristal\"?", " Nakatomi Plaza", " Torre Wayne", " Edificio Tyrell"},
    {"En \"Speed\", ¿por debajo de qué velocidad no puede circular el autobús sin que estalle la bomba?", " 50 millas por hora (80 km/h)", " 65 millas por hora (105 km/h)", " 88 millas por hora (142 km/h)"},
    {"¿Qué apodo tiene el piloto que interpreta Val Kilmer en \"Top Gun\"?", " Iceman", " Goose", " Viper"},
    {"¿Quién interpreta a Furiosa en \"Mad Max: Furia en la carretera\"?", " Charlize Theron", " Anya Taylor-Joy", " Emily Blunt"},
    {"¿Cómo se llama el hotel de Nueva York en el que los asesinos de \"John Wick\" tienen prohibido trabajar?", " Continental", " Metropolitan", " Excelsior"},
    {"¿Qué rascacielos escala por fuera Ethan Hunt en \"Misión imposible: Protocolo fantasma\"?", " El Burj Khalifa", " El Taipei 101", " El Empire State"},
    // Dramas
    {"En \"Cadena perpetua\", ¿qué actriz aparece en el primer gran cartel que Andy cuelga en su celda?", " Rita Hayworth", " Ava Gardner", " Lauren Bacall"},
    {"¿Cómo se llama el pueblo, en realidad un plató gigantesco, donde vive el protagonista de \"El show de Truman\"?", " Seahaven", " Pleasantville", " Hill Valley"},
    {"¿Cómo se llama el ratón amaestrado de la película \"La milla verde\"?", " Señor Jingles", " Señor Bigotes", " Señor Tibbs"},
    {"En \"El indomable Will Hunting\", ¿de qué trabaja el joven genio en el instituto tecnológico donde lo descubren?", " De limpiador", " De camarero", " De jardinero"},
    {"¿Qué premio promete Guido a su hijo si reúne mil puntos en \"La vida es bella\"?", " Un tanque", " Un avión", " Un caballo"},
    {"¿Qué instrumento toca el alumno al que atormenta su profesor en \"Whiplash\"?", " La batería", " La trompeta", " El contrabajo"},
    {"¿Qué nombre le da el protagonista de \"Náufrago\" al balón que le hace compañía?", " Wilson", " Spalding", " Dunlop"},
    // Comedies
    {"¿En qué estado se encuentra el pueblo donde Bill Murray revive el Día de la Marmota en \"Atrapado en el tiempo\"?", " Pensilvania", " Vermont", " Minnesota"},
    {"¿A qué ciudad vuela la familia de Kevin cuando se olvida de él en la primera película de \"Solo en casa\"?", " París", " Londres", " Miami"},
    {"¿Qué forma adopta el gigante que avanza por Nueva York al final de \"Los cazafantasmas\", de 1984?", " La de un muñeco de malvavisco", " La de un hombre de jengibre", " La de un payaso de trapo"},
    {"En \"Resacón en Las Vegas\", ¿de qué boxeador es el tigre que aparece en el baño del hotel?", " Mike Tyson", " Evander Holyfield", " George Foreman"},
    {"¿Qué actriz debutó en el cine junto a Jim Carrey en \"La máscara\"?", " Cameron Diaz", " Renée Zellweger", " Courteney Cox"},
    {"¿Qué actor acompaña a Eddie Murphy, como su fiel Semmi, en \"El príncipe de Zamunda\"?", " Arsenio Hall", " Martin Lawrence", " Chris Rock"},
    {"¿De qué color es la furgoneta en la que viaja la familia de \"Pequeña Miss Sunshine\"?", " Amarilla", " Naranja", " Turquesa"},
    {"¿Quién interpreta al refinado conserje Gustave en \"El gran hotel Budapest\"?", " Ralph Fiennes", " Adrien Brody", " Jude Law"},
    {"¿En qué ciudad inglesa viven los obreros en paro de \"Full Monty\"?", " Sheffield", " Liverpool", " Newcastle"},
    {"¿Qué actor francés da vida a Driss, el cuidador de un millonario tetrapléjico, en \"Intocable\"?", " Omar Sy", " Dany Boon", " Jamel Debbouze"},
    {"¿Qué pirata escondió el tesoro que buscan los chicos de \"Los Goonies\"?", " Willy el Tuerto", " Jack el Rojo", " Sam el Manco"},
    // Horror films
    {"¿Qué no hay que hacer nunca después de medianoche con el mogwai de \"Gremlins\"?", " Darle de comer", " Dejarlo solo", " Despertarlo"},
    {"¿Qué director está detrás de \"Pesadilla en Elm Street\", de 1984, y de \"Scream\", de 1996?", " Wes Craven", " John Carpenter", " Tobe Hooper"},
    {"¿Junto a qué lago está el campamento de \"Viernes 13\"?", " Crystal Lake", " Silver Lake", " Shadow Lake"},
    {"En \"The Ring\", ¿cuántos días de vida le quedan a quien ve la cinta de vídeo maldita?", " Siete", " Tres", " Cinco"},
    {"¿Cómo se llama el matrimonio que investiga fenómenos paranormales en las películas donde aparece la muñeca Annabelle?", " Ed y Lorraine Warren", " George y Kathy Lutz", " Steve y Diane Freeling"},
    {"¿En qué pueblo de Maine acecha a los niños el payaso Pennywise en la película \"It\"?", " Derry", " Castle Rock", " Haddonfield"},
    {"¿Qué actriz interpreta a la admiradora que retiene a un novelista en \"Misery\"?", " Kathy Bates", " Glenn Close", " Sissy Spacek"},
    // Taglines and famous lines
    {"¿Qué actor interpreta al niño que confiesa \"En ocasiones veo muertos\" en \"El sexto sentido\"?", " Haley Joel Osment", " Jake Lloyd", " Jonathan Lipnicki"},
    {"¿En qué película se suben los alumnos a los pupitres para decir \"¡Oh, capitán, mi capitán!\"?", " El club de los poetas muertos", " El club de los cinco", " El club de los emperadores"},
    {"¿En qué película grita Tom Cruise por teléfono \"¡Enséñame la pasta!\"?", " Jerry Maguire", " El color del dinero", " Rain Man"},
    {"¿Qué actor enseña a Daniel a \"dar cera, pulir cera\" en \"Karate Kid\", de 1984?", " Pat Morita", " George Takei", " James Hong"},
    {"¿En qué película se repite \"Tú mataste a mi padre, prepárate a morir\"?", " La princesa prometida", " La máscara del Zorro", " Conan el bárbaro"},
    {"¿Qué película se anunció con el lema \"Todo hombre muere, pero no todo hombre vive realmente\"?", " Braveheart", " El último samurái", " El patriota"},
    {"¿Qué actor grita \"¡Esto es Esparta!\" en la película \"300\"?", " Gerard Butler", " Clive Owen", " Sam Worthington"},
    // Romantic films
    {"¿Cómo se llama el personaje de Julia Roberts en \"Pretty Woman\"?", " Vivian Ward", " Anna Scott", " Maggie Carpenter"},
    {"¿Qué negocio regenta el personaje de Hugh Grant en \"Notting Hill\"?", " Una librería de viajes", " Una tienda de discos", " Una galería de arte"},
    {"En \"Ghost\", ¿qué actriz interpreta a la médium Oda Mae Brown?", " Whoopi Goldberg", " Angela Bassett", " Oprah Winfrey"},
    {"¿Con qué apodo llaman todos a la joven protagonista de \"Dirty Dancing\"?", " Baby", " Honey", " Sandy"},
    {"¿Qué pareja protagoniza \"El diario de Noa\" en los años de juventud de sus personajes?", " Ryan Gosling y Rachel McAdams", " Channing Tatum y Amanda Seyfried", " Zac Efron y Taylor Schilling"},
    {"En \"Love Actually\", ¿en qué idioma se declara el escritor Jamie a Aurelia?", " En portugués", " En italiano", " En rumano"},
    {"¿Qué actor interpreta al abogado Mark Darcy en \"El diario de Bridget Jones\"?", " Colin Firth", " Hugh Grant", " Patrick Dempsey"},
    {"¿Por qué ciudad pasean toda una noche Jesse y Céline en \"Antes del amanecer\"?", " Viena", " Praga", " Budapest"},
    {"¿Qué objeto de su padre hace viajar por el mundo la protagonista de \"Amélie\"?", " Un gnomo de jardín", " Un oso de peluche", " Un reloj de cuco"},
    {"¿En lo alto de qué edificio se encuentran Tom Hanks y Meg Ryan al final de \"Algo para recordar\"?", " El Empire State", " La Space Needle", " La torre Sears"},
    {"¿Qué profesión tiene el personaje de Clint Eastwood en \"Los puentes de Madison\"?", " Fotógrafo", " Ingeniero", " Pintor"},
    {"En \"¡Olvídate de mí!\", ¿qué actriz interpreta a Clementine, la chica que cambia sin parar de color de pelo?", " Kate Winslet", " Kirsten Dunst", " Drew Barrymore"},
    {"¿Qué actor comparte con Meg Ryan doce años de amistad y discusiones en \"Cuando Harry encontró a Sally\"?", " Billy Crystal", " Kevin Kline", " Steve Martin"},
    {"¿Quién interpreta a Elizabeth Bennet en la película \"Orgullo y prejuicio\" de 2005?", " Keira Knightley", " Carey Mulligan", " Anne Hathaway"},
    {"En \"Una cuestión de tiempo\", ¿dónde suele meterse Tim para viajar al pasado?", " En un armario", " En una bañera", " En un ascensor"},
    {"¿A qué ciudad viajan Hazel y Gus para conocer a un escritor en \"Bajo la misma estrella\"?", " Ámsterdam", " Copenhague", " Dublín"},
    {"¿De quién se enamora el solitario escritor de cartas que protagoniza \"Her\"?", " De un sistema operativo", " De una mujer de otra época", " De un personaje de novela"},
    {"¿Quién compuso \"I Will Always Love You\", la canción que Whitney Houston canta en \"El guardaespaldas\"?", " Dolly Parton", " Carole King", " Joni Mitchell"},
    // Animated films
    {"¿En qué animales se convierten los padres de la protagonista de \"El viaje de Chihiro\"?", " En cerdos", " En ranas", " En cuervos"},
    {"En \"Mi vecino Totoro\", ¿qué animal hace las veces de autobús?", " Un gato", " Un mapache", " Una oruga"},
    {"¿Cómo se llama el demonio de fuego que mueve \"El castillo ambulante\"?", " Calcifer", " Kamaji", " Jiji"},
    {"¿Qué animales criaron a San, la joven guerrera de \"La princesa Mononoke\"?", " Los lobos", " Los jabalíes", " Los ciervos"},
    {"¿Quién dirigió la película de animación \"La tumba de las luciérnagas\"?", " Isao Takahata", " Hayao Miyazaki", " Gorō Miyazaki"},
    {"¿Qué les ocurre a los dos adolescentes de \"Your Name\", de Makoto Shinkai?", " Intercambian sus cuerpos", " Se vuelven invisibles", " Dejan de envejecer"},
    {"¿Qué alimento vuelve loco a Wallace, el inventor de plastilina que vive con el perro Gromit?", " El queso", " El chocolate", " La mermelada"},
    {"En \"Chicken Run: Evasión en la granja\", ¿en qué quiere convertir la señora Tweedy a sus gallinas?", " En pasteles de carne", " En pastillas de caldo", " En comida para gatos"},
    {"En \"Los mundos de Coraline\", ¿qué tiene la Otra Madre en lugar de ojos?", " Botones", " Canicas", " Monedas"},
    {"¿Qué instrumento toca el niño protagonista de \"Kubo y las dos cuerdas mágicas\"?", " El shamisen", " El koto", " La biwa"},
    {"¿A qué especie pertenece Desdentao en la película \"Cómo entrenar a tu dragón\"?", " Furia Nocturna", " Pesadilla Monstruosa", " Terror Terrible"},
    {"¿Cómo se llama el niño que se hace amigo del robot en \"El gigante de hierro\"?", " Hogarth", " Norman", " Hiro"},
    {"¿Qué director rodó con marionetas animadas \"Fantástico Sr. Fox\" e \"Isla de perros\"?", " Wes Anderson", " Henry Selick", " Nick Park"},
});

} // namespace

// The settings come first and the bank second, and both have static storage duration, so they
// outlive any use of this object during normal running. For the object to be reachable from other
// files, an extern declaration of it must come before this definition, because const would
// otherwise keep it local.
const Nivel n12{config, banco};

} // namespace zoravin
