<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1
%2
%3
Telephone %4</source>
        <translation>%1
%2
%3
Teléfono %4</translation>
    </message>
    <message>
        <source>This program is licensed to its owner only and may not be copied or distributed without the written permission of %1.</source>
        <translation>Este programa tiene licencia solo para su propietario y no puede copiarse ni distribuirse sin el permiso escrito de %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info del &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>BalanceSheet</name>
    <message>
        <source>Balance sheet</source>
        <translation>Balance de átomos</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Show balance sheet</source>
        <translation>Mostrar balance</translation>
    </message>
    <message>
        <source>Hide balance sheet</source>
        <translation>Ocultar balance</translation>
    </message>
</context>
<context>
    <name>BalanceSheetText</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>la carga</translation>
    </message>
    <message>
        <source>Not balanced: %1 is not the same on both sides.</source>
        <translation>No está ajustada: %1 no es igual en ambos lados.</translation>
    </message>
    <message>
        <source>Not balanced: %1 are not the same on both sides.</source>
        <translation>No está ajustada: %1 no son iguales en ambos lados.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>nothing typed yet</source>
        <translation>nada escrito aún</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>ajustado</translation>
    </message>
    <message>
        <source>not balanced</source>
        <translation>no ajustado</translation>
    </message>
    <message>
        <source>%1: %2 on the left, %3 on the right, %4</source>
        <translation>%1: %2 a la izquierda, %3 a la derecha, %4</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct.</source>
        <translation>Ajustada, con los menores números: correcto.</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct. Show Answer gives another correct balance.</source>
        <translation>Ajustada, con los menores números: correcto. «Ver respuesta» da otro ajuste correcto.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: every number divides by %1.</source>
        <translation>Ajustada, pero no con los menores números: todos se dividen entre %1.</translation>
    </message>
    <message>
        <source>Not finished: type a whole number in every box (1 counts too).</source>
        <translation>Sin terminar: escribe un número entero en cada casilla (también el 1).</translation>
    </message>
    <message>
        <source>The formulas of this equation cannot be counted.</source>
        <translation>Las fórmulas de esta ecuación no se pueden contar.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Answer:</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problema:</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DirectionsPage</name>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>1. The Practice module is designed to permit you to select one of five types of equations to explore. Select the type of equation you would like to use. Select an equation from the pull down menu. Click on SHOW PROBLEM. Try to balance the equation by putting numbers in the box before the chemical compounds. If a one is required to balance the equation, you must put that one in the box. </source>
        <translation>1. El módulo Practicar te permite elegir uno de cinco tipos de ecuaciones. Elige el tipo y luego una ecuación de la lista desplegable. Haz clic en MOSTRAR PROBLEMA. Ajusta la ecuación escribiendo números en las casillas delante de los compuestos. Si hace falta un 1, también debes escribirlo.</translation>
    </message>
    <message>
        <source>2. You can check your answer with the CHECK ANSWER button. </source>
        <translation>2. Puedes comprobar tu respuesta con el botón COMPROBAR.</translation>
    </message>
    <message>
        <source>3. To see the correct answer click the SHOW ANSWER button. You will notice that if a one was required to balance the compound, it does not appear in the answer. However, it is understood to be there.</source>
        <translation>3. Para ver la respuesta correcta, haz clic en VER RESPUESTA. Un 1 necesario para ajustar no aparece en la respuesta, pero se sobrentiende.</translation>
    </message>
    <message>
        <source>4. The Self Test module permits you to check on your skill in balancing chemical euqations. You may select as many questions as you like. The problems will appear in random order from the various types of equations.</source>
        <translation>4. La autoevaluación te permite comprobar tu destreza para ajustar ecuaciones químicas. Elige cuántas preguntas quieres; aparecerán al azar de todos los tipos de ecuaciones.</translation>
    </message>
    <message>
        <source>5. The Resource module gives links to various place on the web where you can obtain help in balancing chemical euqations, or increasing your knowledge of chemistry.</source>
        <translation>5. La página Recursos da enlaces a sitios web que ayudan a ajustar ecuaciones químicas o a ampliar tus conocimientos de química.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Make Files</source>
        <translation>Crear archivos</translation>
    </message>
    <message>
        <source>File In Use:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Select Equation Group</source>
        <translation>Grupo de ecuaciones</translation>
    </message>
    <message>
        <source>Synthesis</source>
        <translation>Síntesis</translation>
    </message>
    <message>
        <source>Decomposiition</source>
        <translation>Descomposición</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Iónica</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Compleja</translation>
    </message>
    <message>
        <source>Show Euqation</source>
        <translation>Ver ecuación</translation>
    </message>
    <message>
        <source>Sort/Missing</source>
        <translation>Ordenar/Faltan</translation>
    </message>
    <message>
        <source>Equation Options</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>NewEquation</source>
        <translation>Nueva ecuación</translation>
    </message>
    <message>
        <source>Save Equation</source>
        <translation>Guardar ecuación</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Delete  A File</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Crear Master</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>hydrogen</source>
        <translation>hidrógeno</translation>
    </message>
    <message>
        <source>helium</source>
        <translation>helio</translation>
    </message>
    <message>
        <source>lithium</source>
        <translation>litio</translation>
    </message>
    <message>
        <source>beryllium</source>
        <translation>berilio</translation>
    </message>
    <message>
        <source>boron</source>
        <translation>boro</translation>
    </message>
    <message>
        <source>carbon</source>
        <translation>carbono</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>nitrógeno</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>oxígeno</translation>
    </message>
    <message>
        <source>fluorine</source>
        <translation>flúor</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>neón</translation>
    </message>
    <message>
        <source>sodium</source>
        <translation>sodio</translation>
    </message>
    <message>
        <source>magnesium</source>
        <translation>magnesio</translation>
    </message>
    <message>
        <source>aluminium</source>
        <translation>aluminio</translation>
    </message>
    <message>
        <source>silicon</source>
        <translation>silicio</translation>
    </message>
    <message>
        <source>phosphorus</source>
        <translation>fósforo</translation>
    </message>
    <message>
        <source>sulfur</source>
        <translation>azufre</translation>
    </message>
    <message>
        <source>chlorine</source>
        <translation>cloro</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>argón</translation>
    </message>
    <message>
        <source>potassium</source>
        <translation>potasio</translation>
    </message>
    <message>
        <source>calcium</source>
        <translation>calcio</translation>
    </message>
    <message>
        <source>scandium</source>
        <translation>escandio</translation>
    </message>
    <message>
        <source>titanium</source>
        <translation>titanio</translation>
    </message>
    <message>
        <source>vanadium</source>
        <translation>vanadio</translation>
    </message>
    <message>
        <source>chromium</source>
        <translation>cromo</translation>
    </message>
    <message>
        <source>manganese</source>
        <translation>manganeso</translation>
    </message>
    <message>
        <source>iron</source>
        <translation>hierro</translation>
    </message>
    <message>
        <source>cobalt</source>
        <translation>cobalto</translation>
    </message>
    <message>
        <source>nickel</source>
        <translation>níquel</translation>
    </message>
    <message>
        <source>copper</source>
        <translation>cobre</translation>
    </message>
    <message>
        <source>zinc</source>
        <translation>zinc</translation>
    </message>
    <message>
        <source>gallium</source>
        <translation>galio</translation>
    </message>
    <message>
        <source>germanium</source>
        <translation>germanio</translation>
    </message>
    <message>
        <source>arsenic</source>
        <translation>arsénico</translation>
    </message>
    <message>
        <source>selenium</source>
        <translation>selenio</translation>
    </message>
    <message>
        <source>bromine</source>
        <translation>bromo</translation>
    </message>
    <message>
        <source>krypton</source>
        <translation>kriptón</translation>
    </message>
    <message>
        <source>rubidium</source>
        <translation>rubidio</translation>
    </message>
    <message>
        <source>strontium</source>
        <translation>estroncio</translation>
    </message>
    <message>
        <source>yttrium</source>
        <translation>itrio</translation>
    </message>
    <message>
        <source>zirconium</source>
        <translation>circonio</translation>
    </message>
    <message>
        <source>niobium</source>
        <translation>niobio</translation>
    </message>
    <message>
        <source>molybdenum</source>
        <translation>molibdeno</translation>
    </message>
    <message>
        <source>technetium</source>
        <translation>tecnecio</translation>
    </message>
    <message>
        <source>ruthenium</source>
        <translation>rutenio</translation>
    </message>
    <message>
        <source>rhodium</source>
        <translation>rodio</translation>
    </message>
    <message>
        <source>palladium</source>
        <translation>paladio</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>cadmium</source>
        <translation>cadmio</translation>
    </message>
    <message>
        <source>indium</source>
        <translation>indio</translation>
    </message>
    <message>
        <source>tin</source>
        <translation>estaño</translation>
    </message>
    <message>
        <source>antimony</source>
        <translation>antimonio</translation>
    </message>
    <message>
        <source>tellurium</source>
        <translation>telurio</translation>
    </message>
    <message>
        <source>iodine</source>
        <translation>yodo</translation>
    </message>
    <message>
        <source>xenon</source>
        <translation>xenón</translation>
    </message>
    <message>
        <source>caesium</source>
        <translation>cesio</translation>
    </message>
    <message>
        <source>barium</source>
        <translation>bario</translation>
    </message>
    <message>
        <source>lanthanum</source>
        <translation>lantano</translation>
    </message>
    <message>
        <source>cerium</source>
        <translation>cerio</translation>
    </message>
    <message>
        <source>praseodymium</source>
        <translation>praseodimio</translation>
    </message>
    <message>
        <source>neodymium</source>
        <translation>neodimio</translation>
    </message>
    <message>
        <source>promethium</source>
        <translation>prometio</translation>
    </message>
    <message>
        <source>samarium</source>
        <translation>samario</translation>
    </message>
    <message>
        <source>europium</source>
        <translation>europio</translation>
    </message>
    <message>
        <source>gadolinium</source>
        <translation>gadolinio</translation>
    </message>
    <message>
        <source>terbium</source>
        <translation>terbio</translation>
    </message>
    <message>
        <source>dysprosium</source>
        <translation>disprosio</translation>
    </message>
    <message>
        <source>holmium</source>
        <translation>holmio</translation>
    </message>
    <message>
        <source>erbium</source>
        <translation>erbio</translation>
    </message>
    <message>
        <source>thulium</source>
        <translation>tulio</translation>
    </message>
    <message>
        <source>ytterbium</source>
        <translation>iterbio</translation>
    </message>
    <message>
        <source>lutetium</source>
        <translation>lutecio</translation>
    </message>
    <message>
        <source>hafnium</source>
        <translation>hafnio</translation>
    </message>
    <message>
        <source>tantalum</source>
        <translation>tantalio</translation>
    </message>
    <message>
        <source>tungsten</source>
        <translation>wolframio</translation>
    </message>
    <message>
        <source>rhenium</source>
        <translation>renio</translation>
    </message>
    <message>
        <source>osmium</source>
        <translation>osmio</translation>
    </message>
    <message>
        <source>iridium</source>
        <translation>iridio</translation>
    </message>
    <message>
        <source>platinum</source>
        <translation>platino</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>mercury</source>
        <translation>mercurio</translation>
    </message>
    <message>
        <source>thallium</source>
        <translation>talio</translation>
    </message>
    <message>
        <source>lead</source>
        <translation>plomo</translation>
    </message>
    <message>
        <source>bismuth</source>
        <translation>bismuto</translation>
    </message>
    <message>
        <source>polonium</source>
        <translation>polonio</translation>
    </message>
    <message>
        <source>astatine</source>
        <translation>astato</translation>
    </message>
    <message>
        <source>radon</source>
        <translation>radón</translation>
    </message>
    <message>
        <source>francium</source>
        <translation>francio</translation>
    </message>
    <message>
        <source>radium</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>actinium</source>
        <translation>actinio</translation>
    </message>
    <message>
        <source>thorium</source>
        <translation>torio</translation>
    </message>
    <message>
        <source>protactinium</source>
        <translation>protactinio</translation>
    </message>
    <message>
        <source>uranium</source>
        <translation>uranio</translation>
    </message>
    <message>
        <source>neptunium</source>
        <translation>neptunio</translation>
    </message>
    <message>
        <source>plutonium</source>
        <translation>plutonio</translation>
    </message>
    <message>
        <source>americium</source>
        <translation>americio</translation>
    </message>
    <message>
        <source>curium</source>
        <translation>curio</translation>
    </message>
    <message>
        <source>berkelium</source>
        <translation>berkelio</translation>
    </message>
    <message>
        <source>californium</source>
        <translation>californio</translation>
    </message>
    <message>
        <source>einsteinium</source>
        <translation>einstenio</translation>
    </message>
    <message>
        <source>fermium</source>
        <translation>fermio</translation>
    </message>
    <message>
        <source>mendelevium</source>
        <translation>mendelevio</translation>
    </message>
    <message>
        <source>nobelium</source>
        <translation>nobelio</translation>
    </message>
    <message>
        <source>lawrencium</source>
        <translation>lawrencio</translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation>rutherfordio</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>dubnio</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>seaborgio</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>bohrio</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>hasio</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitnerio</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmstatio</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>roentgenio</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>copernicio</translation>
    </message>
    <message>
        <source>nihonium</source>
        <translation>nihonio</translation>
    </message>
    <message>
        <source>flerovium</source>
        <translation>flerovio</translation>
    </message>
    <message>
        <source>moscovium</source>
        <translation>moscovio</translation>
    </message>
    <message>
        <source>livermorium</source>
        <translation>livermorio</translation>
    </message>
    <message>
        <source>tennessine</source>
        <translation>teneso</translation>
    </message>
    <message>
        <source>oganesson</source>
        <translation>oganesón</translation>
    </message>
</context>
<context>
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Elige una ecuación</translation>
    </message>
</context>
<context>
    <name>EquationType</name>
    <message>
        <source>Synthesis</source>
        <translation>Síntesis</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Descomposición</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Iónica</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Compleja</translation>
    </message>
</context>
<context>
    <name>FigureViewer</name>
    <message>
        <source>Sample Problem Figures</source>
        <translation>Figuras del ejemplo</translation>
    </message>
    <message>
        <source>%1 is missing: %2 is not in %3. Put the sample figures back beside the program.</source>
        <translation>Falta %1: %2 no está en %3. Vuelve a poner las figuras del ejemplo junto al programa.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2 in %3 is not a picture that can be read.</source>
        <translation>%1 no se puede mostrar: %2 en %3 no es una imagen legible.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help - General Information</source>
        <translation>Ayuda – Información general</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Otros programas en:</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Este programa fue diseñado por %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Envía tus preguntas a:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Make CHEM Files</source>
        <translation>Crear archivos CHEM</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>You must select a problem.</source>
        <translation>Primero debes elegir un problema.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Tu solución es correcta.</translation>
    </message>
    <message>
        <source>Check your coefficients, there is a mistake.</source>
        <translation>Revisa tus coeficientes, hay un error.</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice  Module</source>
        <translation>Módulo de práctica</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Practice Session</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Mostrar problema</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Ver respuesta</translation>
    </message>
    <message>
        <source>Equation Type</source>
        <translation>Tipo de ecuación</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>ResourcesPage</name>
    <message>
        <source>Resource Module</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>1.Quorvane</source>
        <translation>1. Quorvane</translation>
    </message>
    <message>
        <source>2.Chemical Equations--Ohio State University</source>
        <translation>2. Ecuaciones químicas – Ohio State University</translation>
    </message>
    <message>
        <source>3.Oxidation - Reduction</source>
        <translation>3. Oxidación-reducción</translation>
    </message>
    <message>
        <source>4.On Line Balancing of Equations</source>
        <translation>4. Ajuste de ecuaciones en línea</translation>
    </message>
</context>
<context>
    <name>SampleFigure</name>
    <message>
        <source>Figure %1</source>
        <translation>Figura %1</translation>
    </message>
</context>
<context>
    <name>SampleProblemWindow</name>
    <message>
        <source>1. As an example of how to balance a chemical equation, we have chosen the reaction between sodium and chlorine to produce sodium chloride.</source>
        <translation>1. Como ejemplo de cómo ajustar una ecuación química, hemos elegido la reacción entre el sodio y el cloro que produce cloruro de sodio.</translation>
    </message>
    <message>
        <source>2. The number of each type of atoms on the left side of the equation must equal the sane bynber if each type of atoms on the right side of the equation.</source>
        <translation>2. El número de átomos de cada tipo en el lado izquierdo de la ecuación debe ser igual al del lado derecho.</translation>
    </message>
    <message>
        <source>3. The coeficients which will cause this balance are placed in the yellow boxes. See Fig. 1.</source>
        <translation>3. Los coeficientes que producen este ajuste se colocan en las casillas amarillas. Ver fig. 1.</translation>
    </message>
    <message>
        <source>4. Lets try the numbers 2,1,1 to balance the equation. See Fig. 2</source>
        <translation>4. Probemos los números 2, 1, 1 para ajustar la ecuación. Ver fig. 2.</translation>
    </message>
    <message>
        <source>5. Click on the CHECK ANSWER button to see if the equation is balanced. </source>
        <translation>5. Haz clic en COMPROBAR para ver si la ecuación está ajustada.</translation>
    </message>
    <message>
        <source>6. We see the equation is not balanced. See Fig. 3.</source>
        <translation>6. Vemos que la ecuación no está ajustada. Ver fig. 3.</translation>
    </message>
    <message>
        <source>7. We notice that the sodium atoms on the left do not balance the sodium atom on the right. So lets try chaning the numbers to 2,2,2. See Fig. 4.</source>
        <translation>7. Los átomos de sodio de la izquierda no igualan al átomo de sodio de la derecha. Probemos entonces 2, 2, 2. Ver fig. 4.</translation>
    </message>
    <message>
        <source>8. There are too many chlorine atoms on the left, so lets change the combination to 2,1,2 See Figure 5.</source>
        <translation>8. Hay demasiados átomos de cloro a la izquierda; cambiemos a 2, 1, 2. Ver fig. 5.</translation>
    </message>
    <message>
        <source>9. We can see the final answer by click the SHOW ANSWER button. See Figure 6.</source>
        <translation>9. Con VER RESPUESTA vemos la respuesta final. Ver fig. 6.</translation>
    </message>
    <message>
        <source>10. You will notice in the final answer the 1 does not appear in front of the chlorine atoms. It is understood to be there, so we don&apos;t write it down</source>
        <translation>10. En la respuesta final el 1 no aparece delante del cloro: se sobrentiende, por eso no se escribe.</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Sample  Equation</source>
        <translation>Ecuación de ejemplo</translation>
    </message>
    <message>
        <source>Fig.%1</source>
        <translation>Fig.%1</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Testing Module</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Self Evaluation</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Mostrar problema</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Ver respuesta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>¿Por qué?</translation>
    </message>
    <message>
        <source>Number ofTest Question</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No. Question</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>The test is over.</source>
        <translation>La prueba ha terminado.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Tu solución es correcta.</translation>
    </message>
    <message>
        <source>There is a mistake.</source>
        <translation>Hay un error.</translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento.</translation>
    </message>
</context>
<context>
    <name>UtilityWindow</name>
    <message>
        <source>Utility Module</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Backup/Restore Files</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Make Name BAK</source>
        <translation>Copiar nombres</translation>
    </message>
    <message>
        <source>Restore Name BAK</source>
        <translation>Restaurar nombres</translation>
    </message>
    <message>
        <source>Printer test</source>
        <translation>Prueba de impresora</translation>
    </message>
    <message>
        <source>Add To File: names.txt</source>
        <translation>Añadir a names.txt</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Crear Master</translation>
    </message>
    <message>
        <source>Make Master 2</source>
        <translation>Crear Master 2</translation>
    </message>
    <message>
        <source>Check File Existance</source>
        <translation>Comprobar archivos</translation>
    </message>
    <message>
        <source>Sort Name File</source>
        <translation>Ordenar nombres</translation>
    </message>
    <message>
        <source>Sort Name  File</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Find Duplicates In Name File</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>One or Two Items</source>
        <translation>Uno o dos campos</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>View File 1 Item</source>
        <translation>Archivo: 1 campo</translation>
    </message>
    <message>
        <source>View File 2 Items</source>
        <translation>Archivo: 2 campos</translation>
    </message>
    <message>
        <source>Check Symbols</source>
        <translation>Comprobar símbolos</translation>
    </message>
    <message>
        <source>Sort/duplicates/symbol</source>
        <translation>Ordenar/duplicados/símbolos</translation>
    </message>
    <message>
        <source>Print Equations</source>
        <translation>Imprimir ecuaciones</translation>
    </message>
    <message>
        <source>Print Chemical Names</source>
        <translation>Imprimir nombres</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
</context>
</TS>
