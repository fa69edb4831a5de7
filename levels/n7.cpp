// Level 7: history, geography, letters and science.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Compared with level 6, premio goes up from 1200 to 1400, multiplicadorAzar stays at 99 and the
// next screen is "n8". This initializer doesn't name pedirBanner, which level 6 sets to true, so
// here the member takes its default from the struct, or a zero value if the struct gives none. The
// counter texts are separate literals that repeat the level number with two digits: for avanzado,
// level 7 gives "07/15 ". A level copied from this one needs its own numeroNivel, three counter
// strings and pantallaSiguiente, because a leftover value would still compile.
constexpr configNivel config{
    .numeroNivel = 7,
    .premio = 1400,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.principiante = "07/10 ", .avanzado = "07/15 ", .experto = "07/20 "},
    .pantallaSiguiente = "n8",
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // The ancient world
    {"¿Qué rey fundó el Imperio persa aqueménida en el siglo VI a. C.?", " Ciro II", " Darío I", " Jerjes I"},
    {"¿Qué título recibían los gobernadores de las provincias del antiguo Imperio persa?", " Sátrapas", " Arcontes", " Visires"},
    {"¿Qué profeta dio nombre a la principal religión de la antigua Persia?", " Zoroastro", " Gilgamesh", " Ezequiel"},
    {"¿En qué país actual se encuentran las ruinas de Cartago?", " Túnez", " Libia", " Argelia"},
    {"¿En qué batalla del año 216 a. C. rodeó y aplastó Aníbal a un gran ejército romano?", " Cannas", " Zama", " Farsalia"},
    {"¿Qué ciudad aliada de Roma asedió Aníbal, provocando la segunda guerra púnica?", " Sagunto", " Ampurias", " Tarraco"},
    {"¿Cerca de qué ciudad china apareció en 1974 un ejército de guerreros de terracota?", " Xi'an", " Nankín", " Cantón"},
    {"¿Qué pensador chino es considerado tradicionalmente el fundador del taoísmo?", " Lao Tse", " Confucio", " Sun Tzu"},
    {"¿En qué ciudad se alzaba el templo de Artemisa, una de las siete maravillas del mundo antiguo?", " Éfeso", " Olimpia", " Corinto"},
    {"¿A qué dios representaba el Coloso de Rodas?", " Helios", " Poseidón", " Ares"},
    {"¿Qué maravilla del mundo antiguo se encontraba en Halicarnaso?", " Un mausoleo", " Un faro", " Unos jardines colgantes"},
    // The twentieth century
    {"¿Quién fue el último zar de Rusia?", " Nicolás II", " Alejandro III", " Pedro III"},
    {"¿Qué facción, dirigida por Lenin, tomó el poder en Rusia en 1917?", " Los bolcheviques", " Los mencheviques", " Los decembristas"},
    {"¿Qué revolucionario organizó el Ejército Rojo y murió asesinado en México?", " León Trotski", " Aleksandr Kérenski", " Nikolái Bujarin"},
    {"¿Qué místico siberiano, muy influyente en la corte de los Románov, fue asesinado en 1916?", " Rasputín", " Potemkin", " Bakunin"},
    {"¿En qué año se independizó la India del Reino Unido?", " 1947", " 1952", " 1960"},
    {"¿Contra el monopolio británico de qué producto encabezó Gandhi una famosa marcha en 1930?", " La sal", " El té", " El algodón"},
    {"¿Qué país africano se independizó de Francia en 1962, tras más de siete años de guerra?", " Argelia", " Marruecos", " Senegal"},
    {"¿De qué país europeo se independizó Indonesia?", " Países Bajos", " Reino Unido", " Bélgica"},
    {"¿Qué dos países africanos se independizaron de Portugal en 1975?", " Angola y Mozambique", " Camerún y Madagascar", " Kenia y Tanzania"},
    // History of Spain
    {"¿Qué ciudad celtíbera resistió a Roma hasta caer ante Escipión Emiliano en el 133 a. C.?", " Numancia", " Segóbriga", " Bílbilis"},
    {"¿Qué pueblo prerromano acaudilló Viriato?", " Los lusitanos", " Los cántabros", " Los ilergetes"},
    {"¿Sobre qué territorio reinó Argantonio, famoso por su riqueza y su larga vida?", " Tartessos", " Celtiberia", " Gallaecia"},
    {"¿A qué cultura pertenece la Dama de Elche?", " A la íbera", " A la celta", " A la visigoda"},
    {"¿Qué acorazado de Estados Unidos estalló en el puerto de La Habana en 1898?", " El Maine", " El Arizona", " El Missouri"},
    {"¿En qué ciudad se firmó el tratado de 1898 por el que España perdió Cuba y Puerto Rico?", " París", " Washington", " Ginebra"},
    {"¿En qué pueblo resistieron casi un año los soldados conocidos como “los últimos de Filipinas”?", " Baler", " Cavite", " Cebú"},
    {"¿Cuántos presidentes tuvo la Primera República española a lo largo de 1873?", " Cuatro", " Dos", " Tres"},
    {"¿Qué ciudad se proclamó cantón en 1873 y aguantó el asedio hasta enero de 1874?", " Cartagena", " Valladolid", " Santander"},
    // World geography
    {"¿Cuál es la capital de Vietnam?", " Hanói", " Ho Chi Minh", " Da Nang"},
    {"¿De qué país es capital Ulán Bator?", " Mongolia", " Bután", " Camboya"},
    {"¿Qué ciudad es la capital de Pakistán?", " Islamabad", " Karachi", " Lahore"},
    {"¿Cuál es la capital de los Emiratos Árabes Unidos?", " Abu Dabi", " Dubái", " Doha"},
    {"¿Qué estrecho separa Siberia de Alaska?", " El de Bering", " El de Davis", " El de Torres"},
    {"¿Qué estrecho divide Estambul en una parte europea y otra asiática?", " El Bósforo", " Los Dardanelos", " El de Otranto"},
    {"¿Qué estrecho deben cruzar los petroleros para salir del golfo Pérsico?", " El de Ormuz", " El de Malaca", " El de Mesina"},
    {"¿En qué país se alza el Kilimanjaro?", " Tanzania", " Kenia", " Uganda"},
    {"¿Qué cordillera recorre la península itálica de norte a sur?", " Los Apeninos", " Los Dolomitas", " Los Cárpatos"},
    {"¿En qué país se alza el Aconcagua?", " Argentina", " Bolivia", " Ecuador"},
    {"¿Entre qué dos países se reparte la cima del Everest?", " Nepal y China", " Nepal y la India", " Pakistán y China"},
    // Spanish coasts
    {"¿En qué provincia se encuentra la Costa del Azahar?", " Castellón", " Tarragona", " Almería"},
    {"¿Qué dos provincias comparten la Costa de la Luz?", " Huelva y Cádiz", " Málaga y Granada", " Almería y Murcia"},
    {"¿Qué franja de arena separa el mar Menor del Mediterráneo?", " La Manga", " El Saler", " La Barrosa"},
    {"¿Qué ría gallega cruza el puente de Rande?", " La de Vigo", " La de Arousa", " La de Ferrol"},
    {"¿En qué provincia está la playa de Las Catedrales, famosa por sus arcos de roca?", " Lugo", " Asturias", " Pontevedra"},
    {"¿En qué ciudad puedes bañarte en las playas de El Sardinero?", " Santander", " Gijón", " San Sebastián"},
    {"¿Qué nombre recibe el tramo del litoral gallego en el que están Muxía y Camariñas?", " Costa da Morte", " Costa da Vela", " Costa Ártabra"},
    // Literature
    {"¿Qué novelista francés escribió “Madame Bovary”?", " Gustave Flaubert", " Honoré de Balzac", " Émile Zola"},
    {"¿De qué novela de Dostoyevski es protagonista el estudiante Raskólnikov?", " Crimen y castigo", " Los hermanos Karamázov", " El jugador"},
    {"¿Qué capitán persigue obsesivamente a la ballena blanca en “Moby Dick”?", " Ahab", " Nemo", " Flint"},
    {"¿Qué robó Jean Valjean, protagonista de “Los miserables”, para acabar en presidio?", " Un pan", " Un caballo", " Un reloj"},
    {"¿Qué escritora creó a Elizabeth Bennet y al señor Darcy?", " Jane Austen", " Emily Dickinson", " Mary Shelley"},
    {"¿Qué personaje de Oscar Wilde se mantiene joven mientras su retrato envejece?", " Dorian Gray", " Ernest Worthing", " Arthur Savile"},
    {"¿Cómo se apellida el avaro al que visitan varios fantasmas en “Cuento de Navidad”, de Dickens?", " Scrooge", " Pickwick", " Copperfield"},
    {"¿En qué novela de Tolstói aparecen Natasha Rostova y Pierre Bezújov?", " Guerra y paz", " Ana Karenina", " Resurrección"},
    {"¿Qué poeta compuso en la cárcel las “Nanas de la cebolla”?", " Miguel Hernández", " Gabriel Celaya", " Dámaso Alonso"},
    {"¿Quién escribió el poemario “La voz a ti debida”?", " Pedro Salinas", " Jorge Guillén", " Gerardo Diego"},
    {"¿Qué poeta sevillano reunió su obra bajo el título “La realidad y el deseo”?", " Luis Cernuda", " Manuel Machado", " Blas de Otero"},
    {"¿Qué árbol seco, “hendido por el rayo”, protagoniza un célebre poema de Antonio Machado?", " Un olmo", " Un ciprés", " Una encina"},
    // Painting and art
    {"¿A qué movimiento pictórico pertenecieron Renoir, Sisley y Pissarro?", " Impresionismo", " Expresionismo", " Neoclasicismo"},
    {"¿Qué pintor francés creó el cubismo junto con Picasso?", " Georges Braque", " Edgar Degas", " Pierre Bonnard"},
    {"¿Qué movimiento de colores violentos encabezó Henri Matisse hacia 1905?", " Fovismo", " Dadaísmo", " Simbolismo"},
    {"¿Qué vanguardia italiana, lanzada por Marinetti, exaltaba la máquina y la velocidad?", " Futurismo", " Constructivismo", " Ultraísmo"},
    {"¿Quién publicó en 1924 el “Manifiesto del surrealismo”?", " André Breton", " Tristan Tzara", " Marcel Duchamp"},
    {"¿De qué corriente son figuras clave Andy Warhol y Roy Lichtenstein?", " Arte pop", " Minimalismo", " Arte cinético"},
    {"¿En qué ciudad nació el dadaísmo, en torno al Cabaret Voltaire?", " Zúrich", " París", " Viena"},
    {"¿En qué corriente se encuadra Jackson Pollock, famoso por dejar gotear la pintura sobre el lienzo?", " Expresionismo abstracto", " Realismo social", " Pintura metafísica"},
    // Biology and the human body
    {"¿Qué orgánulo produce la mayor parte de la energía de una célula animal?", " La mitocondria", " El aparato de Golgi", " El lisosoma"},
    {"¿Cuántos cromosomas tiene normalmente una célula de la piel humana?", " 46", " 23", " 44"},
    {"¿Con qué base se empareja la adenina en la doble hélice del ADN?", " Timina", " Guanina", " Citosina"},
    {"El órgano que produce la insulina es:", " El páncreas", " El hígado", " El bazo"},
    {"¿Qué glándula necesita yodo para fabricar sus hormonas?", " La tiroides", " La hipófisis", " El timo"},
    {"¿Con qué planta hizo Mendel sus célebres experimentos sobre la herencia?", " El guisante", " El trigo", " La remolacha"},
    {"¿Qué hormona segrega la glándula pineal al oscurecer para regular el sueño?", " Melatonina", " Adrenalina", " Oxitocina"},
    {"La división celular que reduce los cromosomas a la mitad para formar los gametos se llama...", " Meiosis", " Mitosis", " Gemación"},
    {"¿Qué fabrican los ribosomas de la célula?", " Proteínas", " Ácidos grasos", " Azúcares"},
    // Astronomy
    {"¿En qué planeta se alza el gigantesco volcán llamado monte Olimpo?", " Marte", " Venus", " Mercurio"},
    {"¿Qué planeta gira casi tumbado, con el eje inclinado unos 98°?", " Urano", " Neptuno", " Saturno"},
    {"¿Qué planeta tarda más en girar sobre sí mismo que en dar una vuelta al Sol?", " Venus", " Mercurio", " Neptuno"},
    {"¿Qué son en realidad los “mares” de la Luna?", " Llanuras de lava solidificada", " Grandes extensiones de hielo", " Lechos de antiguos océanos secos"},
    {"¿Cuánto tarda Júpiter, aproximadamente, en dar una vuelta sobre su eje?", " 10 horas", " 30 horas", " 90 horas"},
    // Geometry
    {"¿Cuántas caras tiene un icosaedro?", " 20", " 12", " 16"},
    {"¿Qué forma tienen las caras de un dodecaedro regular?", " Pentagonal", " Hexagonal", " Triangular"},
    {"¿Cómo se llama el punto en el que se cortan las tres medianas de un triángulo?", " Baricentro", " Ortocentro", " Circuncentro"},
    {"¿Qué curva forman los puntos de un plano cuya suma de distancias a dos focos es constante?", " Una elipse", " Una parábola", " Una hipérbola"},
    {"¿Qué cuerpo se obtiene al hacer girar un triángulo rectángulo alrededor de un cateto?", " Un cono", " Un cilindro", " Una pirámide"},
    {"¿Cuántas aristas tiene un cubo?", " Doce", " Ocho", " Seis"},
    // Chemistry
    {"¿A qué familia de la tabla periódica pertenecen el flúor, el cloro y el bromo?", " Halógenos", " Alcalinos", " Lantánidos"},
    {"¿Cuál de estos elementos es un gas noble?", " Kriptón", " Nitrógeno", " Radio"},
    {"¿En qué tipo de enlace químico comparten dos átomos un par de electrones?", " Covalente", " Iónico", " Metálico"},
    {"¿Cuál de estos elementos es un metal alcalino, como el sodio?", " Potasio", " Calcio", " Aluminio"},
    {"¿Cuántos grupos o columnas numeradas tiene la tabla periódica moderna?", " 18", " 14", " 12"},
    // Computing
    {"¿Qué número decimal se escribe 1010 en binario?", " 10", " 12", " 20"},
    {"¿Qué sistema operativo tiene como mascota a Tux, un ave blanca y negra?", " Linux", " Android", " Windows"},
    {"¿Qué lenguaje de programación debe su nombre a un grupo de humoristas británicos?", " Python", " Ruby", " Fortran"},
    {"¿Qué lenguaje se creó para consultar bases de datos relacionales?", " SQL", " CSS", " PHP"},
    // Cinema
    {"¿Cómo se llama el ordenador de la nave en “2001: Una odisea del espacio”?", " HAL 9000", " Skynet", " Multivac"},
    {"¿Qué actor encarnó a Travis Bickle en “Taxi Driver”, de Martin Scorsese?", " Robert De Niro", " Dustin Hoffman", " Al Pacino"},
    {"¿Cómo se llama a los humanos artificiales en “Blade Runner”, de Ridley Scott?", " Replicantes", " Centinelas", " Cylons"},
    {"¿Qué premio recibe la mejor película del Festival de San Sebastián?", " La Concha de Oro", " La Espiga de Oro", " La Biznaga de Oro"},
    {"En el cine, ¿cómo se llama el plano tomado desde abajo, con la cámara inclinada hacia arriba?", " Contrapicado", " Plano cenital", " Plano americano"},
});

} // namespace

// The name n7 is the same text that level 6 stores in its pantallaSiguiente, but one is an
// identifier and the other a string, so renaming this object doesn't update that string and brings
// no compile error there. The braces pass the settings first and the question bank second. Since
// banco is constexpr, its whole table goes through repartir during compilation, and a row that
// can't be evaluated there stops the build instead of failing while the game runs. Rows can be
// added or removed without touching this line, as long as the result still converts to
// bancoPreguntas.
const Nivel n7{config, banco};

} // namespace zoravin
