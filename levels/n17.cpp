// Level 17: mostly cinema and Renaissance art.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Fixes the settings of level 17. The prize is 6700, which is 1000 more than the 5700 of level 16,
// while multiplicadorAzar stays at 99 as in levels 13 and 16; each value is a plain literal, so
// changing one level does not move the others. As in level 16, the counter has a text for experto
// alone, because 17 is past the total of 15 used by the avanzado text of level 13. This level sets
// pedirBanner and leaves estrellaExtra out, the reverse of level 16. The level number appears in
// numeroNivel and in "17/20 ", and the two must be kept in step by hand.
constexpr configNivel config{
    .numeroNivel = 17,
    .premio = 6700,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.experto = "17/20 "},
    .pantallaSiguiente = "n18",
    .pedirBanner = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Chemistry
    {"¿En qué isótopo se transforma el tritio al desintegrarse?", " En helio 3", " En deuterio", " En litio 6"},
    {"¿Cómo se llama la forma del carbono cuyas moléculas, de sesenta átomos, recuerdan a un balón de fútbol?", " Fullereno", " Grafeno", " Lonsdaleíta"},
    // Coastal terms
    {"¿Cómo se llama el paso estrecho que comunica una albufera con el mar en la costa mediterránea española?", " Gola", " Rasa", " Restinga"},
    {"¿Cómo se llama la lengua de arena que une una antigua isla con tierra firme, como ocurre en Peñíscola?", " Tómbolo", " Farallón", " Cantil"},
    // Chemical elements
    {"¿De qué país es Ytterby, la aldea que ha dado nombre a cuatro elementos químicos?", " Suecia", " Noruega", " Finlandia"},
    {"¿Qué elemento químico debe su nombre a la denominación latina de Copenhague?", " El hafnio", " El holmio", " El lutecio"},
    // Ancient Egypt
    {"¿Qué amuleto egipcio, con forma de pilar, simbolizaba la estabilidad?", " El dyed", " El anj", " El udyat"},
    // Second World War
    {"¿Qué nombre en clave recibió el plan alemán, nunca ejecutado, para invadir Gran Bretaña?", " León Marino", " Tormenta de Invierno", " Viento del Norte"},
    {"¿En qué ciudad se reunieron juntos por primera vez Churchill, Roosevelt y Stalin?", " Teherán", " Yalta", " Casablanca"},
    {"¿En qué ciudad neerlandesa estaba el puente que los paracaidistas británicos no lograron conservar en la operación Market Garden?", " Arnhem", " Nimega", " Eindhoven"},
    {"¿Cómo se llamó la operación que evacuó a las tropas aliadas de Dunkerque en 1940?", " Dinamo", " Antorcha", " Pedestal"},
    {"¿Qué batalla comenzó con la operación Ciudadela, lanzada por Alemania en julio de 1943?", " La de Kursk", " La de Smolensk", " La de Stalingrado"},
    {"¿En la costa de qué provincia española apareció en 1943 el cadáver con documentos falsos de la operación Mincemeat?", " Huelva", " Cádiz", " Almería"},
    {"¿Frente a qué ciudad hundió su propia tripulación el acorazado de bolsillo Graf Spee en 1939?", " Montevideo", " Valparaíso", " Río de Janeiro"},
    {"¿Qué isla invadieron los paracaidistas alemanes en 1941 en la operación Mercurio?", " Creta", " Malta", " Rodas"},
    {"¿A bordo de qué acorazado firmó Japón su rendición el 2 de septiembre de 1945?", " El Missouri", " El Iowa", " El Wisconsin"},
    // Academy Awards
    {"¿Qué película ganó el Óscar principal en la ceremonia de 2017, tras anunciarse por error otra ganadora?", " Moonlight", " Spotlight", " Green Book"},
    {"¿Qué película arrebató el Óscar principal a \"Salvar al soldado Ryan\"?", " Shakespeare enamorado", " El paciente inglés", " American Beauty"},
    {"¿Cuál fue la primera película de habla no inglesa premiada con el Óscar a la mejor película?", " Parásitos", " Roma", " Tigre y dragón"},
    {"¿Por qué película fue Kathryn Bigelow la primera mujer en ganar el Óscar a la mejor dirección?", " En tierra hostil", " La noche más oscura", " Días extraños"},
    {"¿Qué actriz empató con Katharine Hepburn en el Óscar a la mejor actriz entregado en 1969?", " Barbra Streisand", " Vanessa Redgrave", " Joanne Woodward"},
    {"¿Qué película de José Luis Garci ganó el Óscar a la mejor película de habla no inglesa?", " Volver a empezar", " Sesión continua", " Asignatura aprobada"},
    {"¿Qué película ganó el Óscar principal en la ceremonia de 1981, por delante de \"Toro salvaje\"?", " Gente corriente", " Carros de fuego", " Kramer contra Kramer"},
    // Film festival prizes
    {"¿Qué película de Luis Buñuel ganó la Palma de Oro de Cannes en 1961?", " Viridiana", " Tristana", " Nazarín"},
    {"Jane Campion fue la primera directora en ganar la Palma de Oro. ¿Con qué película lo logró?", " El piano", " Retrato de una dama", " Un ángel en mi mesa"},
    {"¿Qué película de Wim Wenders se llevó la Palma de Oro en 1984?", " París, Texas", " El amigo americano", " El cielo sobre Berlín"},
    {"¿Qué director ganó la Palma de Oro con \"La cinta blanca\" y, tres años después, con \"Amor\"?", " Michael Haneke", " Lars von Trier", " Ken Loach"},
    {"¿Qué cineasta iraní obtuvo la Palma de Oro por \"El sabor de las cerezas\"?", " Abbas Kiarostami", " Asghar Farhadi", " Jafar Panahi"},
    // Spanish film classics
    {"¿Cómo se llama el pueblo que se disfraza de andaluz en \"Bienvenido, Mister Marshall\"?", " Villar del Río", " Calabuch", " Fontecilla"},
    {"¿Qué actor italiano interpreta al yerno que hereda el oficio en \"El verdugo\", de Berlanga?", " Nino Manfredi", " Alberto Sordi", " Vittorio Gassman"},
    {"¿De qué vehículo tiene que pagar una letra, en plena Nochebuena, el protagonista de \"Plácido\"?", " De un motocarro", " De un taxi", " De una furgoneta"},
    {"En \"La escopeta nacional\", un industrial catalán paga una cacería para hacer negocios. ¿Qué producto intenta vender?", " Porteros electrónicos", " Máquinas de escribir", " Televisores en color"},
    {"¿En qué película de Buñuel son incapaces los invitados a una cena de salir del salón?", " El ángel exterminador", " El fantasma de la libertad", " La edad de oro"},
    {"¿Qué actriz española comparte con Carole Bouquet el papel de Conchita en \"Ese oscuro objeto del deseo\"?", " Ángela Molina", " Victoria Abril", " Ana Belén"},
    {"¿Qué comarca extremeña retrató Buñuel en su documental \"Tierra sin pan\"?", " Las Hurdes", " La Serena", " Las Villuercas"},
    {"¿Qué canción de Jeanette se hizo famosa en media Europa gracias a \"Cría cuervos\", de Carlos Saura?", " Porque te vas", " Soy rebelde", " Frente a frente"},
    {"¿Qué película ve en el cine del pueblo la niña de \"El espíritu de la colmena\"?", " El doctor Frankenstein", " El hombre invisible", " La momia"},
    {"¿A qué pintor filma Víctor Erice mientras trabaja en \"El sol del membrillo\"?", " Antonio López", " Miquel Barceló", " Eduardo Arroyo"},
    {"¿Qué actor da vida al detective Germán Areta en \"El crack\", de 1981?", " Alfredo Landa", " José Sacristán", " Paco Rabal"},
    {"¿Quién dirigió \"Muerte de un ciclista\" y \"Calle Mayor\"?", " Juan Antonio Bardem", " Edgar Neville", " José Antonio Nieves Conde"},
    // European cinema
    {"¿Qué actor interpreta al caballero que juega al ajedrez con la Muerte en \"El séptimo sello\"?", " Max von Sydow", " Erland Josephson", " Bengt Ekerot"},
    {"¿Qué actriz se baña en la Fontana de Trevi en \"La dolce vita\"?", " Anita Ekberg", " Anouk Aimée", " Claudia Cardinale"},
    {"¿Cómo se llama el muchacho que protagoniza \"Los cuatrocientos golpes\", de Truffaut?", " Antoine Doinel", " Michel Poiccard", " Julien Quentin"},
    {"¿Qué trabajo acaba de conseguir el protagonista de \"Ladrón de bicicletas\"?", " Pegar carteles", " Repartir telegramas", " Vender periódicos"},
    {"¿Qué actor estadounidense encarna al príncipe de Salina en \"El gatopardo\", de Visconti?", " Burt Lancaster", " Kirk Douglas", " Anthony Quinn"},
    {"¿Qué actor francés interpreta a Alfredo, el proyeccionista de \"Cinema Paradiso\"?", " Philippe Noiret", " Michel Piccoli", " Jean Rochefort"},
    {"¿Cómo se llama el lugar prohibido por el que un guía conduce a un escritor y a un profesor en \"Stalker\", de Tarkovski?", " La Zona", " El Páramo", " El Umbral"},
    {"¿Qué pretende pasar por encima de un monte de la selva el protagonista de \"Fitzcarraldo\"?", " Un barco de vapor", " Una locomotora", " Un órgano de iglesia"},
    {"¿Qué actriz protagoniza \"Azul\", de la trilogía \"Tres colores\"?", " Juliette Binoche", " Julie Delpy", " Isabelle Huppert"},
    // Asian cinema
    {"¿En qué tragedia de Shakespeare se inspira \"Ran\", de Akira Kurosawa?", " El rey Lear", " Macbeth", " Julio César"},
    {"¿Quién dirigió \"Cuentos de Tokio\", de 1953?", " Yasujiro Ozu", " Kenji Mizoguchi", " Mikio Naruse"},
    {"¿En qué ciudad son vecinos los protagonistas de \"Deseando amar\", ambientada en 1962?", " Hong Kong", " Shanghái", " Taipéi"},
    {"¿Qué cineasta indio dirigió la trilogía de Apu?", " Satyajit Ray", " Raj Kapoor", " Guru Dutt"},
    // British and American directors
    {"¿Con qué escurre los espaguetis Jack Lemmon en \"El apartamento\"?", " Con una raqueta de tenis", " Con un cazamariposas", " Con una pantalla de lámpara"},
    {"¿De qué empresa es directivo en Berlín el protagonista de \"Uno, dos, tres\", de Billy Wilder?", " Coca-Cola", " General Motors", " Pan Am"},
    {"¿A qué pueblo irlandés regresa John Wayne en \"El hombre tranquilo\"?", " Innisfree", " Brigadoon", " Kirrary"},
    {"¿Quién interpreta al forajido del título en \"El hombre que mató a Liberty Valance\"?", " Lee Marvin", " Jack Palance", " Richard Widmark"},
    {"¿En qué ciudad española se rodaron las escenas del cuartel general británico de El Cairo en \"Lawrence de Arabia\"?", " Sevilla", " Córdoba", " Toledo"},
    {"¿En qué provincia española está el cementerio de Sad Hill, construido para \"El bueno, el feo y el malo\"?", " Burgos", " Almería", " Granada"},
    {"¿Qué instrumento da apodo al personaje de Charles Bronson en \"Hasta que llegó su hora\"?", " La armónica", " El banjo", " La corneta"},
    {"¿En qué película de Woody Allen sale un personaje de la pantalla para conocer a una espectadora?", " La rosa púrpura de El Cairo", " Balas sobre Broadway", " Días de radio"},
    {"¿Qué actor interpreta a Salvador Dalí en \"Midnight in Paris\"?", " Adrien Brody", " Tom Hiddleston", " Corey Stoll"},
    {"¿Qué poema clásico adaptan libremente los hermanos Coen en \"O Brother!\"?", " La Odisea", " La Eneida", " La Divina comedia"},
    // Greek words
    {"¿Qué significa la palabra griega \"nostos\", de la que procede \"nostalgia\"?", " Regreso", " Recuerdo", " Tristeza"},
    // Sources of animated films
    {"¿Qué autora británica escribió la novela en la que se basa \"El castillo ambulante\"?", " Diana Wynne Jones", " Mary Norton", " Joan G. Robinson"},
    {"¿Quién escribió la novela en la que se basa la película \"Bambi\"?", " Felix Salten", " Waldemar Bonsels", " Hugh Lofting"},
    {"¿Qué ilustrador estadounidense creó el cuento en el que se basa \"Shrek\"?", " William Steig", " Maurice Sendak", " Chris Van Allsburg"},
    {"¿Qué escritora publicó la novela que Disney adaptó en \"101 dálmatas\"?", " Dodie Smith", " Margery Sharp", " Beatrix Potter"},
    // Customs
    {"¿En qué ciudad italiana se espera varias veces al año que se licúe la sangre de san Jenaro?", " Nápoles", " Palermo", " Bari"},
    // Seismic scales
    {"¿Cuántos grados de intensidad tiene la escala macrosísmica europea?", " Doce", " Diez", " Siete"},
    // Space agencies
    {"¿De qué país es la agencia espacial conocida por las siglas ISRO?", " India", " Israel", " Irán"},
    // Curiosities of history and religion
    {"¿Qué santa, representada con unas tenazas que sujetan una muela, es la patrona de los dentistas?", " Santa Apolonia", " Santa Águeda", " Santa Casilda"},
    {"¿Cómo se llamaba a los ascetas que, como san Simeón, vivían en lo alto de una columna?", " Estilitas", " Cenobitas", " Dendritas"},
    {"¿En qué localidad murió santa Teresa de Jesús en 1582, justo cuando España pasaba del 4 al 15 de octubre?", " Alba de Tormes", " Medina del Campo", " Pastrana"},
    {"¿Con qué se reparan las piezas de cerámica rotas en el arte japonés del \"kintsugi\"?", " Con laca y polvo de oro", " Con cera y polvo de jade", " Con arroz y polvo de nácar"},
    {"¿Con qué se casaba simbólicamente cada año el dux de Venecia el día de la Ascensión?", " Con el mar", " Con la Luna", " Con la Justicia"},
    {"En el Tributo de las Tres Vacas, ¿qué valle navarro recibe cada año las reses de sus vecinos franceses?", " Roncal", " Baztán", " Salazar"},
    {"Según la tradición, ¿cuántos cuervos debe haber como mínimo en la Torre de Londres para que no caiga el reino?", " Seis", " Nueve", " Doce"},
    // Monuments
    {"¿En qué ciudad se encuentra la plaza del Registán, flanqueada por tres madrasas?", " Samarcanda", " Isfahán", " Jiva"},
    {"¿En qué ciudad india se alza el Hawa Mahal o Palacio de los Vientos?", " Jaipur", " Agra", " Udaipur"},
    {"¿En qué ciudad se levanta la pagoda dorada de Shwedagon?", " Rangún", " Bangkok", " Vientián"},
    // Italian Renaissance art
    {"¿Quién realizó los relieves de la Puerta del Paraíso del baptisterio de Florencia?", " Lorenzo Ghiberti", " Andrea Pisano", " Jacopo della Quercia"},
    {"¿Qué escultor fundió el \"Perseo\" de bronce de la Loggia dei Lanzi, en Florencia?", " Benvenuto Cellini", " Baccio Bandinelli", " Giambologna"},
    {"¿En qué ciudad se alza la estatua ecuestre del condotiero Gattamelata?", " Padua", " Verona", " Ferrara"},
    {"¿Quién modeló la estatua ecuestre de Bartolomeo Colleoni que se alza en Venecia?", " Verrocchio", " Donatello", " Pollaiuolo"},
    {"¿Para la tumba de qué papa se esculpió el \"Moisés\" de San Pietro in Vincoli?", " Julio II", " León X", " Clemente VII"},
    {"¿En qué ciudad polaca se expone \"La dama del armiño\"?", " Cracovia", " Varsovia", " Breslavia"},
    {"¿Qué convento de Milán guarda en su refectorio el célebre mural de \"La última cena\"?", " Santa Maria delle Grazie", " Santa Maria Novella", " Santa Maria del Popolo"},
    {"¿Qué dios del viento empuja con su soplo a la diosa hacia la orilla en \"El nacimiento de Venus\"?", " Céfiro", " Bóreas", " Noto"},
    {"¿A qué filósofo se suele reconocer, con los rasgos de Miguel Ángel, sentado y pensativo en el primer plano de \"La escuela de Atenas\"?", " Heráclito", " Diógenes", " Pitágoras"},
    {"¿Qué santo sostiene su propia piel en \"El Juicio Final\" de la Capilla Sixtina?", " San Bartolomé", " San Lorenzo", " San Sebastián"},
    {"¿Qué familia de escultores florentinos se hizo famosa por sus relieves de terracota vidriada en blanco y azul?", " Los Della Robbia", " Los Rossellino", " Los Sangallo"},
    {"¿En qué ciudad alemana se conserva la \"Madonna Sixtina\", famosa por los dos angelitos de su borde inferior?", " Dresde", " Múnich", " Colonia"},
    {"¿Qué museo de Florencia guarda el \"David\" de bronce de Donatello?", " El Bargello", " La Galería Uffizi", " El palacio Pitti"},
    // Spanish industry
    {"¿En qué localidad fundó el conde de Aranda, en 1727, una célebre real fábrica de loza?", " Alcora", " Manises", " Sargadelos"},
    // The Earth's interior
    {"¿En qué capa de la Tierra se genera, por efecto dinamo, la mayor parte de su campo magnético?", " En el núcleo externo", " En el núcleo interno", " En el manto inferior"},
    // Italian painting and sculpture
    {"¿A qué duque de Urbino muestra un famoso retrato de perfil, con bonete rojo y el puente de la nariz hundido?", " Federico de Montefeltro", " Ludovico Sforza", " Segismundo Malatesta"},
    {"¿En qué ciudad belga se conserva una Virgen con el Niño de mármol esculpida por Miguel Ángel?", " Brujas", " Gante", " Amberes"},
    {"¿En qué ciudad italiana está la Cámara de los Esposos, decorada al fresco para los Gonzaga?", " Mantua", " Parma", " Módena"},
    {"¿Qué escultor florentino, recordado por romperle la nariz a Miguel Ángel, murió en Sevilla?", " Pietro Torrigiano", " Domenico Fancelli", " Jacopo Sansovino"},
    {"¿Qué enorme lienzo se llevaron las tropas francesas en 1797 del monasterio veneciano de San Giorgio Maggiore?", " Las bodas de Caná", " Cena en casa de Leví", " El lavatorio"},
});

} // namespace

// Builds level 17 from its settings and from the table that repartir returns. Since banco is
// constexpr, that call runs during compilation, and a row that keeps it from being a constant
// expression stops the build instead of failing during play. Film and art titles sit inside the
// strings with escaped quotes, and a quote without its backslash would end the literal early. The
// same answer may serve two rows with opposite results: " Doce" comes first and is right for the
// seismic scale, but comes last and is wrong for the ravens of the Tower, so keep each row's order
// when editing or moving it.
const Nivel n17{config, banco};

} // namespace zoravin
