// Level 19: inventors and discoverers.
#include "levels/niveles.h"

namespace zoravin {
namespace {

// Here 19 appears in numeroNivel and in the text "19/20 ", and pantallaSiguiente points to "n20";
// these are separate literals, so they have to be changed together. pedirBanner is switched on
// explicitly, whereas level 18 omits it and takes the default. It stands last because designated
// initializers must keep the declaration order of configNivel, in which it comes after
// pantallaSiguiente. The unnamed namespace gives this file its own config and banco, so they do
// not clash with the constants of the same names in level 18; without it the code would rely on
// constexpr alone to keep them local.
constexpr configNivel config{
    .numeroNivel = 19,
    .premio = 7300,
    .multiplicadorAzar = 99,
    .contadorPorDificultad = {.experto = "19/20 "},
    .pantallaSiguiente = "n20",
    .pedirBanner = true,
};

// The question, the right answer and two wrong ones.
constexpr bancoPreguntas banco = repartir({
    // Classes of chemical substance
    {"¿A qué clase de compuestos pertenece la glicerina?", " Alcoholes", " Cetonas", " Aminas"},
    {"¿A qué clase de sustancias pertenece la cafeína?", " Alcaloides", " Esteroides", " Glúcidos"},
    {"¿A qué clase de compuestos pertenece la acroleína?", " Aldehídos", " Ésteres", " Amidas"},
    {"¿A qué clase de hidrocarburos pertenece el acetileno?", " Alquinos", " Alquenos", " Alcanos"},
    // Communication, printing, sound and images
    {"¿Quién inventó el gramófono de disco plano?", " Emile Berliner", " Elisha Gray", " Lee de Forest"},
    {"¿Quién inventó el fonógrafo de cilindro?", " Thomas Edison", " Nikola Tesla", " George Westinghouse"},
    {"¿Quién inventó la litografía?", " Alois Senefelder", " Friedrich Koenig", " Giambattista Bodoni"},
    {"¿Quién inventó la linotipia?", " Ottmar Mergenthaler", " Richard March Hoe", " Alois Senefelder"},
    {"¿Quién inventó el calotipo, con su negativo de papel?", " William Fox Talbot", " Richard Leach Maddox", " Eadweard Muybridge"},
    {"¿Quién inventó la cámara instantánea Polaroid?", " Edwin Land", " George Eastman", " Oskar Barnack"},
    {"¿Quién inventó la xerografía, base de la fotocopiadora?", " Chester Carlson", " Herman Hollerith", " Edwin Land"},
    {"¿Quién inventó la holografía?", " Dennis Gabor", " Theodore Maiman", " Ernst Ruska"},
    {"¿Quién inventó el telégrafo óptico de la Francia revolucionaria?", " Claude Chappe", " Émile Baudot", " Édouard Branly"},
    {"¿Quién inventó la válvula de radio llamada audión?", " Lee de Forest", " Ernst Alexanderson", " Heinrich Hertz"},
    {"¿Quién inventó la radio de frecuencia modulada?", " Edwin Armstrong", " Philo Farnsworth", " Vladímir Zvorykin"},
    {"¿Quién inventó el telegráfono, que grababa sonido en un alambre?", " Valdemar Poulsen", " Emile Berliner", " Paul Nipkow"},
    {"¿Quién hizo en Londres la primera demostración de televisión?", " John Logie Baird", " Ambrose Fleming", " Robert Watson-Watt"},
    {"¿Quién inventó el proyector llamado zoopraxiscopio?", " Eadweard Muybridge", " Georges Méliès", " George Eastman"},
    {"¿Quién inventó el caleidoscopio?", " David Brewster", " Humphry Davy", " Thomas Young"},
    {"¿Quién inventó la World Wide Web?", " Tim Berners-Lee", " Ray Tomlinson", " Dennis Ritchie"},
    // Everyday objects
    {"¿Quién patentó el bolígrafo moderno y lo fabricó en Argentina?", " Ladislao Biro", " Lewis Waterman", " George Parker"},
    {"¿Quién inventó el velcro?", " George de Mestral", " Gideon Sundback", " Jacques Brandenberger"},
    {"¿Quién inventó el imperdible moderno?", " Walter Hunt", " Linus Yale", " King Gillette"},
    {"¿Quién inventó el filtro de papel para el café?", " Melitta Bentz", " Alfonso Bialetti", " Luigi Bezzera"},
    {"¿Quién inventó el primer lavavajillas de éxito comercial?", " Josephine Cochrane", " Margaret Knight", " Mary Anderson"},
    {"¿Quién inventó el horno de microondas?", " Percy Spencer", " Willis Carrier", " Clarence Birdseye"},
    {"¿Quién inventó la conserva de alimentos hervidos en frascos?", " Nicolas Appert", " Antoine Parmentier", " Louis Pasteur"},
    {"¿Quién inventó la margarina?", " Hippolyte Mège-Mouriès", " Justus von Liebig", " Coenraad van Houten"},
    {"¿Quién inventó el digestor de vapor, origen de la olla exprés?", " Denis Papin", " Edme Mariotte", " Thomas Savery"},
    {"¿Quién inventó el piano?", " Bartolomeo Cristofori", " Antonio Stradivari", " Girolamo Frescobaldi"},
    {"¿Quién inventó la armónica de cristal de cuencos giratorios?", " Benjamin Franklin", " Thomas Jefferson", " Joseph Priestley"},
    {"¿Quién inventó la máquina de escribir con teclado QWERTY?", " Christopher Sholes", " William Burroughs", " Camillo Olivetti"},
    {"¿Quién inventó el vaso de vacío en el que se basa el termo?", " James Dewar", " William Ramsay", " Robert Bunsen"},
    {"¿Quién inventó el celofán?", " Jacques Brandenberger", " Leo Baekeland", " Hilaire de Chardonnet"},
    {"¿Quién inventó la mina de lápiz de grafito y arcilla en Francia?", " Nicolas-Jacques Conté", " Barthélemy Thimonnier", " Joseph-Marie Jacquard"},
    {"¿Quién inventó la cinta adhesiva transparente Scotch?", " Richard Drew", " Earl Tupper", " Spencer Silver"},
    // Engines, mechanics, textiles, farming and weapons
    {"¿Quién inventó el condensador separado de la máquina de vapor?", " James Watt", " George Stephenson", " Richard Trevithick"},
    {"¿Quién inventó la turbina de vapor de varias etapas?", " Charles Parsons", " Lester Pelton", " Viktor Kaplan"},
    {"¿Quién describió en la Antigüedad la eolípila, movida por vapor?", " Herón de Alejandría", " Tales de Mileto", " Eratóstenes de Cirene"},
    {"¿Quién inventó la lanzadera volante para los telares?", " John Kay", " Samuel Crompton", " Richard Arkwright"},
    {"¿Quién inventó la hiladora Jenny?", " James Hargreaves", " Edmund Cartwright", " Matthew Boulton"},
    {"¿Quién patentó la desmotadora de algodón en Estados Unidos?", " Eli Whitney", " Robert Fulton", " Elias Howe"},
    {"¿Quién inventó la máquina de tejer medias en la Inglaterra isabelina?", " William Lee", " John Harington", " William Gilbert"},
    {"¿Quién ideó en Inglaterra una sembradora tirada por caballos?", " Jethro Tull", " Robert Bakewell", " Abraham Darby"},
    {"¿Quién patentó una célebre segadora mecánica ideada en Virginia?", " Cyrus McCormick", " John Deere", " Joseph Glidden"},
    {"¿Quién patentó la prensa hidráulica?", " Joseph Bramah", " John Rennie", " John Smeaton"},
    {"¿Quién inventó el freno de seguridad para ascensores?", " Elisha Otis", " Jesse Reno", " George Pullman"},
    {"¿Quién inventó la primera ametralladora totalmente automática?", " Hiram Maxim", " Samuel Colt", " Oliver Winchester"},
    {"¿Quién inventó el torpedo autopropulsado junto con Giovanni Luppis?", " Robert Whitehead", " John Holland", " William Armstrong"},
    {"¿Quién inventó la lámpara minera de seguridad con malla metálica?", " Humphry Davy", " John Dalton", " Henry Cavendish"},
    {"¿Quién diseñó la máquina analítica, precursora del ordenador?", " Charles Babbage", " George Boole", " Augustus De Morgan"},
    {"¿Quién inventó la tabuladora de tarjetas del censo estadounidense?", " Herman Hollerith", " Vannevar Bush", " Thomas Watson"},
    // Scientific and measuring instruments
    {"¿Quién inventó el barómetro de mercurio?", " Evangelista Torricelli", " Marcello Malpighi", " Lazzaro Spallanzani"},
    {"¿Quién inventó el reloj de péndulo?", " Christiaan Huygens", " Abraham-Louis Breguet", " Peter Henlein"},
    {"¿Quién inventó el cronómetro marino que permitió hallar la longitud?", " John Harrison", " Edmond Halley", " John Flamsteed"},
    {"¿Quién inventó el termómetro de mercurio?", " Daniel Fahrenheit", " Anders Celsius", " William Thomson"},
    {"¿Quién midió la fuerza entre cargas con una balanza de torsión?", " Charles Coulomb", " Pierre-Simon Laplace", " Joseph Fourier"},
    {"¿Quién inventó el estetoscopio?", " René Laennec", " Claude Bernard", " Xavier Bichat"},
    {"¿Quién inventó el oftalmoscopio?", " Hermann von Helmholtz", " Rudolf Virchow", " Gustav Kirchhoff"},
    {"¿Quién inventó el galvanómetro de cuerda para electrocardiogramas?", " Willem Einthoven", " Hans Berger", " Karl Landsteiner"},
    {"¿Quién inventó la bomba de vacío que se exhibió en Magdeburgo?", " Otto von Guericke", " Athanasius Kircher", " Gottfried Leibniz"},
    {"¿Quién inventó el radiómetro de aspas que giran con la luz?", " William Crookes", " John Tyndall", " Oliver Lodge"},
    {"¿Quién inventó el higrómetro de cabello?", " Horace de Saussure", " Daniel Bernoulli", " Leonhard Euler"},
    {"¿Quién inventó el ciclotrón?", " Ernest Lawrence", " Enrico Fermi", " James Chadwick"},
    {"¿Quién inventó la cámara de niebla para ver partículas?", " Charles Wilson", " Hans Geiger", " Francis Aston"},
    {"¿Quiénes construyeron el primer microscopio electrónico?", " Ernst Ruska y Max Knoll", " Otto Hahn y Lise Meitner", " Carl Zeiss y Ernst Abbe"},
    {"¿Quién inventó un sismoscopio en la China de la dinastía Han?", " Zhang Heng", " Cai Lun", " Sima Qian"},
    // Chemistry, materials and medicine
    {"¿Quién inventó el nailon?", " Wallace Carothers", " Leo Baekeland", " Charles Goodyear"},
    {"¿Quién inventó el kevlar?", " Stephanie Kwolek", " Gertrude Elion", " Katharine Blodgett"},
    {"¿Quién descubrió el teflón?", " Roy Plunkett", " Wallace Carothers", " Irving Langmuir"},
    {"¿Quién descubrió la malveína, el primer tinte de anilina?", " William Perkin", " August Kekulé", " Adolf von Baeyer"},
    {"¿Quién patentó el cemento Portland?", " Joseph Aspdin", " John McAdam", " Thomas Telford"},
    {"¿Quién inventó la síntesis del amoniaco a partir de sus elementos?", " Fritz Haber", " Ernest Solvay", " Emil Fischer"},
    {"¿Quién descubrió la nitroglicerina?", " Ascanio Sobrero", " Alfred Nobel", " Amedeo Avogadro"},
    {"¿Quién creó la vacuna inyectable contra la polio?", " Jonas Salk", " Robert Koch", " Selman Waksman"},
    {"¿Quién desarrolló el salvarsán junto con Sahachiro Hata?", " Paul Ehrlich", " Emil von Behring", " Gerhard Domagk"},
    {"¿Quién introdujo la cirugía antiséptica con ácido fénico?", " Joseph Lister", " John Snow", " James Simpson"},
    {"¿Quién inventó la técnica PCR para copiar el ADN?", " Kary Mullis", " Francis Crick", " Linus Pauling"},
    {"¿Quién inventó la cromatografía?", " Mijaíl Tsvet", " Dmitri Mendeléyev", " Aleksandr Borodín"},
    {"¿Quién descubrió el fósforo mientras destilaba orina?", " Hennig Brand", " Georg Stahl", " Carl Scheele"},
    {"¿Quién inventó el riñón artificial de tambor giratorio?", " Willem Kolff", " Christiaan Barnard", " Alexis Carrel"},
    {"¿Quién ideó el vidrio laminado tras caérsele un matraz?", " Édouard Bénédictus", " Georges Claude", " Henri Moissan"},
    // Transport, flight and rockets
    {"¿Quién inventó la máquina de correr, antecesora de la bicicleta?", " Karl Drais", " August Borsig", " Nikolaus Otto"},
    {"¿Quién construyó un carro de vapor para arrastrar cañones en Francia?", " Nicolas-Joseph Cugnot", " Étienne Lenoir", " Sadi Carnot"},
    {"¿Quién construyó la primera locomotora de vapor sobre raíles?", " Richard Trevithick", " Isambard Brunel", " Joseph Whitworth"},
    {"¿Quién inventó el freno de aire comprimido para trenes?", " George Westinghouse", " George Pullman", " Cornelius Vanderbilt"},
    {"¿Quién inventó el cinturón de seguridad de tres puntos de Volvo?", " Nils Bohlin", " Gustaf Dalén", " Sven Wingquist"},
    {"¿Quién inventó el aerodeslizador moderno?", " Christopher Cockerell", " Barnes Wallis", " Geoffrey de Havilland"},
    {"¿Quién patentó el turborreactor en el Reino Unido?", " Frank Whittle", " Reginald Mitchell", " Henry Royce"},
    {"¿Quién lanzó el primer cohete de combustible líquido?", " Robert Goddard", " Serguéi Koroliov", " William Congreve"},
    {"¿Quién ideó el primer globo de hidrógeno tripulado?", " Jacques Charles", " Gaston Tissandier", " Henri Giffard"},
    {"¿Quién inventó el batiscafo?", " Auguste Piccard", " Émile Gagnan", " Yves Le Prieur"},
    {"¿Quién diseñó el transbordador aéreo del Niágara?", " Leonardo Torres Quevedo", " Alberto de Palacio", " Eduardo Torroja"},
    {"¿Quién diseñó en España la escafandra estratonáutica?", " Emilio Herrera", " Juan de la Cierva", " Mónico Sánchez"},
    {"¿Quién patentó en Alemania el triciclo de gasolina Motorwagen?", " Karl Benz", " Rudolf Diesel", " Ferdinand Porsche"},
    {"¿Quién ideó el contenedor moderno de transporte marítimo?", " Malcom McLean", " Henry Kaiser", " Howard Hughes"},
    // Electricity
    {"¿Quién inventó la batería recargable de plomo y ácido?", " Gaston Planté", " Georges Leclanché", " John Daniell"},
    {"¿Quién inventó el electroimán?", " William Sturgeon", " Georg Ohm", " Charles Coulomb"},
    {"¿Quién construyó el primer generador de disco, por inducción?", " Michael Faraday", " James Maxwell", " Luigi Galvani"},
    {"¿Quién inventó la lámpara de neón?", " Georges Claude", " Zénobe Gramme", " Joseph Swan"},
    {"¿Quiénes construyeron el primer transistor de contacto puntual?", " John Bardeen y Walter Brattain", " Jack Kilby y Robert Noyce", " John Mauchly y Presper Eckert"},
});

} // namespace

// Both arguments have static storage and constant values, so they are ready before this object is
// built and last as long as the program. The bank reuses names freely, and an answer is right or
// wrong only within its own row: " Alois Senefelder" is the right answer for lithography but a
// wrong one for the linotype, and " Edwin Land" is right for the Polaroid camera and wrong for
// xerography. A name therefore cannot be judged by searching the bank for it. When adding a row,
// check that neither wrong answer could also be true for that question, since the row has room for
// a single right one.
const Nivel n19{config, banco};

} // namespace zoravin
