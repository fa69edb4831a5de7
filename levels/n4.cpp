// Level 4: general knowledge from school, the arts and the screen.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// The name config can be reused in each level's source file because the unnamed namespace keeps it
// local to that file. This level gives no value for pedirBanner, which level 3 sets to true; a
// member left out of a designated list takes its default from configNivel, or is value-initialized
// if it has none, so changing that default would alter this level without an edit here. The
// counters keep the 10, 15 and 20 used by level 3 and change just the prefix to "04", while premio
// goes up from 400 to 600.
constexpr configNivel config{
    .numeroNivel = 4,
    .premio = 600,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.principiante = "04/10 ", .avanzado = "04/15 ", .experto = "04/20 "},
    .pantallaSiguiente = "n5",
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Bones and muscles
    {"El hueso más largo del cuerpo humano es…", " El fémur", " La tibia", " El húmero"},
    {"¿Qué hueso acompaña al radio en el antebrazo?", " El cúbito", " El peroné", " La clavícula"},
    {"¿En qué parte del cuerpo están los músculos gemelos?", " En la pantorrilla", " En el antebrazo", " En el muslo"},
    {"¿A qué hueso plano del centro del pecho se une la mayoría de las costillas?", " Al esternón", " Al omóplato", " Al sacro"},
    {"¿Qué músculo se abulta al doblar el codo para “sacar bola”?", " El bíceps", " El tríceps", " El cuádriceps"},
    {"¿Cómo se llaman los huesos de los dedos?", " Falanges", " Vértebras", " Meniscos"},
    // Astronomy
    {"El año luz es una unidad de…", " Distancia", " Tiempo", " Luminosidad"},
    {"¿Cuál es la estrella más brillante del cielo nocturno?", " Sirio", " La estrella polar", " Vega"},
    {"¿En qué constelación está la estrella más cercana al Sol?", " Centauro", " Orión", " Casiopea"},
    {"¿Cuál es la gran galaxia espiral más cercana a la nuestra?", " La de Andrómeda", " La del Sombrero", " La del Remolino"},
    {"¿De qué están hechas principalmente las nebulosas?", " De gas y polvo", " De rocas y hielo", " De metales fundidos"},
    // Films and actors
    {"¿Qué actor se estrenó como James Bond en “Casino Royale”, de 2006?", " Daniel Craig", " Pierce Brosnan", " Roger Moore"},
    {"¿Qué actor dio vida al boxeador Rocky Balboa?", " Sylvester Stallone", " Robert De Niro", " Jean-Claude Van Damme"},
    {"¿Quién interpretó al cíborg asesino llegado del futuro en “Terminator”, de 1984?", " Arnold Schwarzenegger", " Bruce Willis", " Dolph Lundgren"},
    {"¿A qué animales tiene pánico Indiana Jones?", " A las serpientes", " A las arañas", " A los murciélagos"},
    {"¿Qué actor protagonizó “Forrest Gump”?", " Tom Hanks", " Robin Williams", " Kevin Costner"},
    {"¿En qué película encarna Russell Crowe al general Máximo Décimo Meridio?", " Gladiator", " Troya", " Espartaco"},
    {"¿Cómo se llama el capitán al que interpreta Johnny Depp en “Piratas del Caribe”?", " Jack Sparrow", " Héctor Barbossa", " Davy Jones"},
    {"¿Qué actor elige la pastilla roja en el papel de Neo, el héroe de “Matrix”?", " Keanu Reeves", " Tom Cruise", " Laurence Fishburne"},
    // Chemistry
    {"¿Cuál es el gas más abundante en el aire que respiramos?", " El nitrógeno", " El oxígeno", " El dióxido de carbono"},
    {"¿Qué sustancia de la cocina tiene por fórmula NaCl?", " La sal común", " El azúcar", " El bicarbonato"},
    {"¿Qué valor de pH se considera neutro?", " 7", " 0", " 14"},
    {"¿Cuál de estos líquidos es ácido?", " El vinagre", " La lejía", " El agua con jabón"},
    {"¿Cuál es la fórmula del gas que forma las burbujas de los refrescos?", " CO2", " CH4", " NH3"},
    {"¿Qué dos elementos componen la molécula de agua?", " Hidrógeno y oxígeno", " Carbono y oxígeno", " Hidrógeno y nitrógeno"},
    // Spanish towns and festivals
    {"¿Qué ciudad extremeña celebra cada verano un festival en su teatro romano?", " Mérida", " Plasencia", " Trujillo"},
    {"¿Qué ciudad es famosa por sus Casas Colgadas sobre la hoz del Huécar?", " Cuenca", " Teruel", " Albacete"},
    {"¿En qué localidad valenciana se celebra la Tomatina?", " Buñol", " Gandía", " Sagunto"},
    {"¿De qué ciudad son los onubenses?", " Huelva", " Huesca", " Orense"},
    {"¿En qué ciudad dan comienzo las fiestas de San Fermín con el chupinazo?", " Pamplona", " Logroño", " Vitoria"},
    {"¿Qué ciudad gallega presume de la Torre de Hércules, un faro de origen romano?", " La Coruña", " Vigo", " Pontevedra"},
    {"¿Qué universidad esconde en su fachada una famosa rana posada sobre una calavera?", " La de Salamanca", " La de Valladolid", " La de Alcalá"},
    {"¿Cómo se llaman las figuras satíricas que arden en las Fallas de Valencia?", " Ninots", " Castellers", " Cabezudos"},
    // Golden Age literature
    {"¿Quién escribió “La vida es sueño”?", " Calderón de la Barca", " Tirso de Molina", " Garcilaso de la Vega"},
    {"¿En qué obra de Lope de Vega un pueblo entero se declara autor de la muerte del comendador?", " Fuenteovejuna", " El perro del hortelano", " La dama boba"},
    {"¿Quién escribió el soneto burlón que empieza “Érase un hombre a una nariz pegado”?", " Francisco de Quevedo", " Fray Luis de León", " Miguel de Cervantes"},
    {"¿Qué poeta cordobés, maestro del culteranismo, escribió las “Soledades”?", " Luis de Góngora", " Jorge Manrique", " San Juan de la Cruz"},
    {"¿Qué célebre seductor protagoniza “El burlador de Sevilla”?", " Don Juan", " Casanova", " Calisto"},
    // Roman numerals
    {"¿Qué letra vale 500 en la numeración romana?", " D", " L", " M"},
    {"Si un capítulo lleva el número romano XL, ¿qué capítulo es?", " El 40", " El 60", " El 90"},
    {"¿Cómo se escribe 900 en números romanos?", " CM", " MC", " XC"},
    {"¿Cuánto suman los números romanos C y L?", " 150", " 550", " 1050"},
    // World monuments and capitals
    {"¿En qué país se levanta el Taj Mahal?", " India", " Turquía", " Irán"},
    {"¿Qué país regaló a Estados Unidos la Estatua de la Libertad?", " Francia", " Reino Unido", " Italia"},
    {"¿Sobre qué ciudad abre los brazos el Cristo Redentor del Corcovado?", " Río de Janeiro", " Buenos Aires", " Montevideo"},
    {"¿En qué ciudad hay que lanzar una moneda a la Fontana de Trevi para volver algún día?", " Roma", " Florencia", " Venecia"},
    {"¿Cuál es la capital de Irlanda?", " Dublín", " Belfast", " Edimburgo"},
    {"¿Qué capital europea tiene entre sus símbolos el Atomium y el Manneken Pis?", " Bruselas", " Ámsterdam", " Luxemburgo"},
    {"¿En qué ciudad se puede visitar la torre de Belém?", " Lisboa", " Oporto", " Coímbra"},
    // Greek mythology
    {"El único punto débil de Aquiles era…", " El talón", " La nuca", " El hombro"},
    {"¿A qué mujer se llevó Paris, provocando así la guerra de Troya?", " Helena", " Casandra", " Ariadna"},
    {"¿Quién tejía de día y destejía de noche mientras esperaba a Ulises?", " Penélope", " Circe", " Calipso"},
    {"¿Cuántos trabajos tuvo que cumplir Heracles, el Hércules de los romanos?", " 12", " 7", " 9"},
    {"¿A qué monstruo le brotaban nuevas cabezas cada vez que Heracles le cortaba una?", " A la Hidra", " A la Quimera", " A la Esfinge"},
    {"¿A quiénes escuchó cantar Ulises atado al mástil de su barco?", " A las sirenas", " A las musas", " A las amazonas"},
    // The Spanish Civil War
    {"¿Entre qué años se libró la guerra civil española?", " 1936 y 1939", " 1931 y 1936", " 1939 y 1945"},
    {"¿Qué villa vizcaína arrasó la Legión Cóndor el 26 de abril de 1937?", " Guernica", " Bermeo", " Portugalete"},
    {"¿A qué ciudad se trasladó el Gobierno de la República española en noviembre de 1936?", " Valencia", " Sevilla", " Zaragoza"},
    {"¿Qué dos países enviaron tropas y aviones al bando sublevado en la guerra civil española?", " Alemania e Italia", " Francia y Reino Unido", " México y la Unión Soviética"},
    // The Second World War
    {"¿Qué país fue invadido el 1 de septiembre de 1939, al empezar la Segunda Guerra Mundial?", " Polonia", " Francia", " Bélgica"},
    {"¿En qué archipiélago está Pearl Harbor, la base que Japón atacó en 1941?", " Hawái", " Filipinas", " Las Marianas"},
    {"¿En qué región francesa desembarcaron los aliados el 6 de junio de 1944?", " Normandía", " Bretaña", " Provenza"},
    {"¿Sobre qué ciudad cayó una bomba atómica tres días después de la de Hiroshima?", " Nagasaki", " Osaka", " Yokohama"},
    // Geology
    {"¿Cómo se llaman las formaciones puntiagudas que cuelgan del techo de las cuevas?", " Estalactitas", " Estalagmitas", " Geodas"},
    {"¿Qué volcán sepultó Pompeya en el año 79?", " El Vesubio", " El Etna", " El Estrómboli"},
    {"¿Qué es el ámbar, en el que a veces aparecen insectos atrapados?", " Resina fosilizada", " Lava cristalizada", " Miel petrificada"},
    {"¿Qué ciencia estudia los seres vivos del pasado a través de sus fósiles?", " La paleontología", " La espeleología", " La mineralogía"},
    {"¿Cómo se llama el manantial de zonas volcánicas que lanza a intervalos chorros de agua hirviendo?", " Géiser", " Cráter", " Cenote"},
    // Painting
    {"¿Quién pintó la enigmática sonrisa de “La Gioconda”?", " Leonardo da Vinci", " Miguel Ángel", " Sandro Botticelli"},
    {"¿Qué pintor es el autor de “Las meninas”?", " Velázquez", " Murillo", " Zurbarán"},
    {"¿Quién pintó el “Guernica”?", " Pablo Picasso", " Joan Miró", " Joaquín Sorolla"},
    {"¿Qué artista pintó en Arlés su famosa serie “Los girasoles”?", " Vincent van Gogh", " Edgar Degas", " Henri de Toulouse-Lautrec"},
    {"¿A quién se debe “El grito”, con su figura angustiada bajo un cielo rojo?", " Edvard Munch", " Gustav Klimt", " Paul Cézanne"},
    {"¿Quién llenó de relojes blandos el cuadro “La persistencia de la memoria”?", " Salvador Dalí", " René Magritte", " Juan Gris"},
    // Music and dance
    {"¿Cuál de estos es un palo del flamenco?", " La bulería", " La jota", " El pasodoble"},
    {"¿Qué compositor estrenó su novena sinfonía cuando ya estaba prácticamente sordo?", " Beethoven", " Mozart", " Haydn"},
    {"¿Quién compuso los conciertos para violín “Las cuatro estaciones”?", " Vivaldi", " Bach", " Paganini"},
    {"¿En qué ciudad nació Mozart?", " Salzburgo", " Viena", " Múnich"},
    {"¿Qué instrumento dio fama mundial a Paco de Lucía?", " La guitarra", " El piano", " El violonchelo"},
    {"¿Qué baile nació en los arrabales de Buenos Aires y Montevideo?", " El tango", " La samba", " El merengue"},
    {"¿Qué danza tradicional catalana se baila en corro y con las manos cogidas?", " La sardana", " La muñeira", " El chotis"},
    // World literature
    {"¿Qué reina de Egipto comparte con Antonio el título de una tragedia de Shakespeare?", " Cleopatra", " Nefertiti", " Hatshepsut"},
    {"¿En qué ciudad italiana viven su amor Romeo y Julieta?", " Verona", " Venecia", " Florencia"},
    {"¿Qué personaje de Shakespeare se pregunta “ser o no ser”?", " Hamlet", " Otelo", " Macbeth"},
    {"¿A qué poeta griego se atribuyen la “Ilíada” y la “Odisea”?", " Homero", " Sófocles", " Hesíodo"},
    {"¿En qué obra recorre Dante el Infierno, el Purgatorio y el Paraíso?", " La Divina comedia", " El Decamerón", " La Eneida"},
    // Video games
    {"¿Cómo se llama el héroe al que manejamos en “The Legend of Zelda: Ocarina of Time”?", " Link", " Ganondorf", " Kirby"},
    {"¿Qué animal es Sonic, el veloz personaje azul de Sega?", " Un erizo", " Un zorro", " Un mapache"},
    {"¿Cuántos cuadraditos forman cada pieza del “Tetris” clásico?", " 4", " 5", " 6"},
    {"¿Quiénes persiguen a Pac-Man por el laberinto?", " Unos fantasmas", " Unos marcianos", " Unos murciélagos"},
    {"¿Qué saga de videojuegos protagoniza la arqueóloga Lara Croft?", " Tomb Raider", " Uncharted", " Resident Evil"},
    // Comics and cartoons
    {"¿Qué plato detesta Mafalda?", " La sopa", " Las lentejas", " El pescado"},
    {"¿De qué raza es Snoopy, el perro de Carlitos?", " Beagle", " Dálmata", " Fox terrier"},
    {"¿Cuál es la comida favorita del gato Garfield?", " La lasaña", " Las sardinas", " La hamburguesa"},
    {"En “Dragon Ball”, ¿cuántas bolas hay que reunir para invocar al dragón Shenron?", " 7", " 5", " 9"},
    {"¿De qué marca son los artilugios con los que el Coyote intenta cazar al Correcaminos?", " Acme", " Duff", " Wonka"},
    // Sport
    {"¿Sobre qué superficie se juega el torneo de tenis de Wimbledon?", " Hierba", " Tierra batida", " Cemento"},
    {"¿Qué equipo de fútbol juega como local en San Mamés?", " El Athletic Club", " La Real Sociedad", " El Osasuna"},
    {"¿De qué color es el maillot que distingue al líder del Giro de Italia?", " Rosa", " Amarillo", " Verde"},
    {"¿En qué deporte se puede hacer un “birdie” o un “bogey”?", " Golf", " Béisbol", " Críquet"},
    {"¿En qué deporte se disputa el Torneo de las Seis Naciones?", " Rugby", " Balonmano", " Waterpolo"},
});

} // namespace

// Level 3 names "n4" as its next screen and this level names "n5", so renaming this object calls
// for a search through the string literals too, as the compiler won't link the two. In the rows
// behind banco the right answer comes straight after the question: for XL it is " El 40", with "
// El 60" and " El 90" following as the wrong ones. Each answer starts with a space, which a new
// row should copy to stay uniform. Titles here use curly quotes, which need no backslash; the
// straight quotes in level 3's table must be escaped inside a literal.
const Nivel n4{config, banco};

} // namespace zoravin
