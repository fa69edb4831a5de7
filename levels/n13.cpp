// Level 13: geography, history, art, music and nature.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Fixes the settings of level 13 at compile time; the Nivel at the end of the file takes them
// together with the question table. Designated initialisers must follow the order in which
// configNivel declares its members, so a new setting has to go in at its declared place or the
// build fails. A member left out, such as estrellaExtra here, takes the struct's own default. The
// number 13 is written once in numeroNivel and again in both counter texts, "13/15 " and "13/20 ",
// and nothing derives one from the other, so renumbering means editing all three. The trailing
// space belongs to each counter text.
constexpr configNivel config{
    .numeroNivel = 13,
    .premio = 3700,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.avanzado = "13/15 ", .experto = "13/20 "},
    .pantallaSiguiente = "n14",
    .pedirBanner = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Geography of Spain
    {"¿Qué villa española está rodeada por completo de territorio francés?", " Llivia", " Puigcerdá", " Portbou"},
    {"¿A qué provincia pertenece el Condado de Treviño?", " Burgos", " Álava", " Navarra"},
    {"¿Qué comarca valenciana queda encajada entre Cuenca y Teruel, separada del resto de su provincia?", " El Rincón de Ademuz", " La Hoya de Buñol", " El Valle de Ayora"},
    {"¿Qué isla del Bidasoa administran por turnos de seis meses España y Francia?", " La de los Faisanes", " La de Santa Clara", " La de las Palomas"},
    {"¿En qué provincia está el embalse de La Serena?", " Badajoz", " Cáceres", " Ciudad Real"},
    {"¿Qué dos comunidades comunica el puerto de Pajares?", " Asturias y Castilla y León", " Cantabria y Castilla y León", " Galicia y Asturias"},
    {"¿De dónde son los bilbilitanos?", " De Calatayud", " De Bilbao", " De Barbastro"},
    {"¿Con qué nombre se conoce popularmente la frontera entre España y Portugal?", " La Raya", " La Marca", " La Linde"},
    {"¿Qué embalses del Tajo y del Guadiela forman el núcleo del llamado mar de Castilla?", " Entrepeñas y Buendía", " Alarcón y Contreras", " Cíjara y Orellana"},
    // World geography
    {"¿Qué país se llamó Alto Volta hasta 1984?", " Burkina Faso", " Costa de Marfil", " Benín"},
    {"¿Qué nombre lleva hoy el país africano que se llamó Rodesia del Sur?", " Zimbabue", " Zambia", " Botsuana"},
    {"¿Qué capital europea se llamó Cristianía hasta 1925?", " Oslo", " Helsinki", " Copenhague"},
    {"¿Qué dos mares une el canal de Kiel?", " El del Norte y el Báltico", " El Negro y el de Azov", " El Blanco y el de Barents"},
    {"¿Qué mar del Atlántico no tiene costas y toma su nombre de unas algas?", " El de los Sargazos", " El de las Molucas", " El de Weddell"},
    {"¿Cuál de estos países asiáticos no tiene salida al mar?", " Laos", " Camboya", " Birmania"},
    {"¿Qué país está rodeado por completo por Sudáfrica?", " Lesoto", " Esuatini", " Malaui"},
    {"¿Qué mar se extiende entre Australia y Nueva Zelanda?", " El de Tasmania", " El de Arafura", " El de Timor"},
    {"¿Cómo se llamaba Yakarta en tiempos de la colonia neerlandesa?", " Batavia", " Formosa", " Malaca"},
    {"¿Qué mar se encuentra entre el Bósforo y los Dardanelos?", " El de Mármara", " El de Azov", " El de Liguria"},
    // World history
    {"¿Qué familia de sogunes gobernó Japón entre 1603 y 1868?", " Tokugawa", " Ashikaga", " Minamoto"},
    {"¿A qué rey de Suecia derrotó el zar Pedro el Grande en la batalla de Poltava?", " Carlos XII", " Gustavo III", " Erico XIV"},
    {"¿Qué imperio gobernaba Mansa Musa, célebre por el oro que repartió camino de La Meca?", " El de Malí", " El de Aksum", " El de Benín"},
    {"¿Qué caudillo convirtió a los zulúes en una potencia militar a comienzos del siglo XIX?", " Shaka", " Menelik", " Samori"},
    {"¿Qué territorio cedió China a los británicos tras la primera guerra del Opio?", " Hong Kong", " Macao", " Taiwán"},
    {"¿Qué país europeo fue derrotado por Etiopía en la batalla de Adua, en 1896?", " Italia", " Francia", " Portugal"},
    {"¿Qué zar decretó en 1861 la emancipación de los siervos?", " Alejandro II", " Nicolás I", " Alejandro III"},
    {"¿Cómo se llamaba a los soldados indios al servicio de los británicos que se rebelaron en 1857?", " Cipayos", " Jenízaros", " Mamelucos"},
    {"¿Qué conquistador fundó el Imperio mogol de la India en 1526?", " Babur", " Akbar", " Tamerlán"},
    // Spain in the twentieth century
    {"¿Qué anarquista lanzó una bomba contra Alfonso XIII el día de su boda?", " Mateo Morral", " Manuel Pardiñas", " Michele Angiolillo"},
    {"¿En qué año estalló la Semana Trágica de Barcelona?", " 1909", " 1917", " 1923"},
    {"¿Qué presidente del Gobierno fue asesinado en 1912 ante una librería de la Puerta del Sol?", " José Canalejas", " Eduardo Dato", " Antonio Maura"},
    {"¿Qué líder rifeño derrotó al ejército español en Annual?", " Abd el-Krim", " El Raisuni", " Muley Hafid"},
    {"¿En qué bahía del norte de África desembarcaron las tropas españolas en septiembre de 1925?", " Alhucemas", " Tánger", " Agadir"},
    {"¿Cómo se llamó el partido único de la dictadura de Primo de Rivera?", " Unión Patriótica", " Renovación Española", " Acción Popular"},
    {"¿Qué general presidió el Gobierno conocido como la \"dictablanda\"?", " Dámaso Berenguer", " José Sanjurjo", " Valeriano Weyler"},
    {"¿Quién fue el primer presidente de la Segunda República española?", " Niceto Alcalá-Zamora", " Diego Martínez Barrio", " Manuel Azaña"},
    {"¿Qué diputada encabezó en las Cortes de 1931 la defensa del voto femenino?", " Clara Campoamor", " Victoria Kent", " Margarita Nelken"},
    {"¿Qué político dirigía la CEDA durante la Segunda República?", " José María Gil-Robles", " Alejandro Lerroux", " José Calvo Sotelo"},
    {"¿En qué localidad se entrevistaron Franco y Hitler en 1940?", " Hendaya", " Bordighera", " Biarritz"},
    {"¿En qué año ingresó España en la ONU?", " 1955", " 1945", " 1977"},
    {"¿Qué presidente de Estados Unidos visitó a Franco en Madrid en 1959?", " Eisenhower", " Truman", " Kennedy"},
    {"¿En qué pedanía almeriense cayeron bombas nucleares tras un accidente aéreo en 1966?", " Palomares", " Rodalquilar", " Aguadulce"},
    {"¿Qué territorio entregó España a Marruecos en 1969?", " Ifni", " Cabo Juby", " Río Muni"},
    {"¿Quién sucedió a Carrero Blanco y presidía el Gobierno a la muerte de Franco?", " Carlos Arias Navarro", " Manuel Fraga Iribarne", " Laureano López Rodó"},
    {"¿A qué candidato a presidente se estaba votando en el Congreso durante el golpe del 23-F?", " Leopoldo Calvo-Sotelo", " Landelino Lavilla", " Manuel Gutiérrez Mellado"},
    {"¿Qué partido fundó Adolfo Suárez en 1982, tras dejar la UCD?", " Centro Democrático y Social", " Partido Demócrata Popular", " Partido Reformista Democrático"},
    // Renaissance art
    {"¿Qué arquitecto levantó la cúpula de la catedral de Florencia?", " Brunelleschi", " Michelozzo", " Bramante"},
    {"¿Qué papa encargó a Miguel Ángel los frescos de la bóveda de la Capilla Sixtina?", " Julio II", " León X", " Alejandro VI"},
    {"¿Qué rey acogió a Leonardo da Vinci en sus últimos años?", " Francisco I de Francia", " Enrique VIII de Inglaterra", " Manuel I de Portugal"},
    {"¿En qué ciudad nació el pintor Rafael?", " Urbino", " Siena", " Perugia"},
    {"¿Quién reunió en sus \"Vidas\" las biografías de los grandes artistas italianos?", " Giorgio Vasari", " Benvenuto Cellini", " Pietro Aretino"},
    {"¿Qué arquitecto proyectó la Villa Rotonda, a las afueras de Vicenza?", " Andrea Palladio", " Jacopo Sansovino", " Leon Battista Alberti"},
    {"¿Cómo se llama un cuadro o un relieve de forma circular, muy del gusto florentino?", " Tondo", " Predela", " Grutesco"},
    {"¿Qué familia gobernaba Milán cuando Leonardo entró al servicio de Ludovico el Moro?", " Los Sforza", " Los Gonzaga", " Los Visconti"},
    {"¿A qué oficio de su padre debía su apodo Tintoretto?", " A teñir telas", " A vender vino", " A fabricar tinta"},
    // Spanish and Latin pop
    {"¿Con qué canción representó Salomé a España en Eurovisión en 1969?", " Vivo cantando", " En un mundo nuevo", " Yo soy aquel"},
    {"¿Qué grupo quedó segundo en Eurovisión en 1973 con \"Eres tú\"?", " Mocedades", " Los Bravos", " Fórmula V"},
    {"¿Qué cantante fue elegido para interpretar \"La, la, la\" antes de que lo sustituyera Massiel?", " Joan Manuel Serrat", " Víctor Manuel", " Miguel Ríos"},
    {"¿En qué ciudad andaluza nació el cantante Raphael?", " Linares", " Úbeda", " Antequera"},
    {"¿Qué disco de Alejandro Sanz incluye \"Corazón partío\"?", " Más", " El alma al aire", " Viviendo deprisa"},
    {"¿Qué cantante produjo y protagonizó en Madrid el musical \"Jesucristo Superstar\" en 1975?", " Camilo Sesto", " Juan Pardo", " Pablo Abraira"},
    {"¿Cómo se llama el grupo que acompaña a Juan Luis Guerra?", " 4.40", " Los Van Van", " Calle 13"},
    {"¿Cuál fue el primer álbum de Rosalía?", " Los ángeles", " El mal querer", " Motomami"},
    {"¿Qué cantante logró para España el segundo puesto en Eurovisión en 1995 con \"Vuelve conmigo\"?", " Anabel Conde", " Betty Missiego", " Lydia"},
    // Spanish cinema
    {"¿Quién dirigió la comedia \"Ocho apellidos vascos\"?", " Emilio Martínez-Lázaro", " Daniel Sánchez Arévalo", " Borja Cobeaga"},
    {"¿Qué profesión tiene el protagonista de \"El día de la bestia\", de Álex de la Iglesia?", " Sacerdote", " Taxista", " Policía"},
    {"¿Qué actor encarna al preso Malamadre en \"Celda 211\"?", " Luis Tosar", " Antonio de la Torre", " Eduard Fernández"},
    {"¿Qué deporte practica el equipo de la película \"Campeones\", de Javier Fesser?", " Baloncesto", " Balonmano", " Fútbol sala"},
    {"¿En qué paisaje investigan los dos policías de \"La isla mínima\"?", " Las marismas del Guadalquivir", " El delta del Ebro", " Los arrozales de la Albufera"},
    {"¿Quién dirigió \"Te doy mis ojos\"?", " Icíar Bollaín", " Isabel Coixet", " Gracia Querejeta"},
    {"¿Qué actor interpreta al maestro republicano de \"La lengua de las mariposas\"?", " Fernando Fernán Gómez", " José Luis López Vázquez", " Francisco Rabal"},
    {"¿Qué fabrica la empresa del protagonista de \"El buen patrón\"?", " Básculas", " Ascensores", " Cerraduras"},
    // Children's books
    {"¿Cómo se llama el mono de Pippi Calzaslargas?", " Señor Nilsson", " Pequeño Tío", " Capitán Efraín"},
    {"¿Qué roban a la gente los hombres grises de \"Momo\"?", " El tiempo", " Los sueños", " La voz"},
    {"¿En qué barrio madrileño vive Manolito Gafotas?", " Carabanchel Alto", " Vallecas", " Cuatro Caminos"},
    {"¿Cómo se llama la temible directora del colegio de Matilda en el libro de Roald Dahl?", " Señorita Trunchbull", " Señorita Rottenmeier", " Señorita Minchin"},
    {"¿Qué escritora creó a Celia y a su hermano Cuchifritín?", " Elena Fortún", " Gloria Fuertes", " Ana María Matute"},
    {"¿Qué periódico dirige el ratón Geronimo Stilton?", " El Eco del Roedor", " La Gaceta del Ratón", " El Correo del Queso"},
    // Comics
    {"¿Cómo se llama la reina de Thule, novia del Capitán Trueno?", " Sigrid", " Aleta", " Gudrun"},
    {"¿Con qué nombre firma el dibujante que creó a Superlópez?", " Jan", " Raf", " Peñarroya"},
    {"¿Qué personaje de los tebeos de Bruguera siempre pasa hambre y vive bajo un puente?", " Carpanta", " Don Pío", " Gordito Relleno"},
    {"¿Qué dibujante creó a Anacleto, agente secreto?", " Manuel Vázquez", " Francisco Ibáñez", " José Escobar"},
    {"¿Cómo se llama el caballo de Lucky Luke?", " Jolly Jumper", " Rantanplán", " Silver"},
    {"¿De qué país imaginario procede el Marsupilami?", " Palombia", " Syldavia", " San Theodoros"},
    {"¿Qué quiere ser a toda costa el gran visir Iznogud?", " Califa", " Inmortal", " Mago"},
    // Medicine
    {"¿Qué vitamina le falta a quien padece beriberi?", " La B1", " La B12", " La K"},
    {"¿Qué especialista se ocupa de las enfermedades del riñón?", " El nefrólogo", " El hepatólogo", " El flebólogo"},
    {"¿Qué sustancia se acumula en las articulaciones de quien padece gota?", " Ácido úrico", " Ácido láctico", " Colesterol"},
    {"¿Qué insecto transmite la enfermedad del sueño?", " La mosca tsetsé", " El mosquito tigre", " La vinchuca"},
    {"¿Qué pigmento tiñe la piel de amarillo en la ictericia?", " La bilirrubina", " La melanina", " La mioglobina"},
    {"¿Qué enfermedad causa el bacilo de Hansen?", " La lepra", " El tétanos", " La difteria"},
    {"¿Qué pierde una persona que sufre anosmia?", " El olfato", " El apetito", " La memoria"},
    {"¿Qué vitamina recibe también el nombre de tocoferol?", " La E", " La A", " La D"},
    {"¿Qué enfermedad infantil deja un virus que puede reaparecer años después como herpes zóster?", " La varicela", " El sarampión", " La rubeola"},
    // Animals
    {"¿Qué marsupial australiano produce excrementos con forma de cubo?", " El wombat", " El koala", " El demonio de Tasmania"},
    {"¿En qué isla vive en libertad el aye-aye?", " Madagascar", " Borneo", " Sri Lanka"},
    {"¿De qué animal es pariente más cercano el okapi?", " De la jirafa", " De la cebra", " Del tapir"},
    {"¿Qué es el kakapo de Nueva Zelanda?", " Un loro que no vuela", " Un lagarto sin patas", " Un murciélago blanco"},
    {"¿Qué clase de animal es el fénec, famoso por sus enormes orejas?", " Un zorro del desierto", " Una liebre de la estepa", " Un lémur nocturno"},
    {"¿Dónde tiene el ornitorrinco macho su espolón venenoso?", " En las patas traseras", " En la punta de la cola", " Debajo del pico"},
    {"¿Qué mamífero de África y Asia tiene el cuerpo cubierto de grandes escamas de queratina?", " El pangolín", " El armadillo", " El oricteropo"},
});

} // namespace

// Joins settings and questions into the object for this level. It stands outside the unnamed
// namespace because config and banco are names reused by the other levels, and internal linkage
// keeps them from clashing. A const object at namespace scope is also internal by default, so n13
// can be reached from other files only through an earlier extern declaration. In the table,
// position alone marks the right answer: in the row on the Semana Trágica, " 1909" is right
// because it comes first after the question, and swapping it with " 1917" would still compile.
// Years are text too, with the same leading space as other answers.
const Nivel n13{config, banco};

} // namespace zoravin
