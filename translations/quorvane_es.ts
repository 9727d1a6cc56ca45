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
        <translation>Licencia solo para su propietario; copia o distribución solo con permiso escrito de %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistema...</translation>
    </message>
</context>
<context>
    <name>BalanceBars</name>
    <message>
        <source>Balance bars</source>
        <translation>Barras de balance</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
</context>
<context>
    <name>BalanceHint</name>
    <message>
        <source>%1 atom</source>
        <translation>%1 átomo</translation>
    </message>
    <message>
        <source>%1 atoms</source>
        <translation>%1 átomos</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>its %1 stands in just one compound on each side</source>
        <translation>su %1 aparece en un solo compuesto de cada lado</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electron.</source>
        <translation> Cada %1 que pasa a %2 cede %3 electrón.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electrons.</source>
        <translation> Cada %1 que pasa a %2 cede %3 electrones.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electron.</source>
        <translation> Cada %1 que pasa a %2 gana %3 electrón.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electrons.</source>
        <translation> Cada %1 que pasa a %2 gana %3 electrones.</translation>
    </message>
    <message>
        <source>Put %1 in front of %2</source>
        <translation>Pon %1 delante de %2</translation>
    </message>
    <message>
        <source>Change the %1 in front of %2 to %3</source>
        <translation>Cambia el %1 delante de %2 por %3</translation>
    </message>
    <message>
        <source>Put %1 in front of %2 in place of “%3”</source>
        <translation>Pon %1 delante de %2 en lugar de «%3»</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>: %1.</source>
        <translation>: %1.</translation>
    </message>
    <message>
        <source> A fraction is fine for now; you will clear it at the end.</source>
        <translation> Una fracción vale por ahora; la quitarás al final.</translation>
    </message>
    <message>
        <source>it has the most atoms</source>
        <translation>es el que tiene más átomos</translation>
    </message>
    <message>
        <source>These numbers do not fit one balance yet, so start again. </source>
        <translation>Estos números aún no encajan en ningún ajuste; empieza de nuevo. </translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Empieza por %1.</translation>
    </message>
    <message>
        <source>Start with %1: %2.</source>
        <translation>Empieza por %1: %2.</translation>
    </message>
    <message>
        <source> Give it a %1 and work out the other numbers from it.</source>
        <translation> Dale un %1 y calcula a partir de él los demás números.</translation>
    </message>
    <message>
        <source>“%1” cannot be a coefficient: they go from 1 to 999.</source>
        <translation>«%1» no puede ser un coeficiente: van de 1 a 999.</translation>
    </message>
    <message>
        <source>%1 The box in front of %2 needs a number.</source>
        <translation>%1 La casilla delante de %2 necesita un número.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>the left has %1 and the right has %2 so far</source>
        <translation>por ahora hay %1 a la izquierda y %2 a la derecha</translation>
    </message>
    <message>
        <source>leaving out your %3 in front of %4, the left has %1 and the right has %2</source>
        <translation>sin tu %3 delante de %4, hay %1 a la izquierda y %2 a la derecha</translation>
    </message>
    <message>
        <source>%1 comes last, as %2 is %3 on its own: %4. Each %5 has %6.</source>
        <translation>%1 va al final, porque %2 es %3 solo: %4. Cada unidad de %5 tiene %6.</translation>
    </message>
    <message>
        <source>Look at %1: %2. Each %3 %4 has %5 of %1.</source>
        <translation>Mira el %1: %2. Cada unidad de %3 %4 tiene %5 de %1.</translation>
    </message>
    <message>
        <source>then %1 is %2 on both sides</source>
        <translation>entonces %1 es %2 en ambos lados</translation>
    </message>
    <message>
        <source>%1 alone cannot decide this number, so look at the charge: the left has %2 and the right has %3 so far. Each %4 %5 brings %6.</source>
        <translation>%1 solo no puede decidir este número, así que mira la carga: por ahora hay %2 a la izquierda y %3 a la derecha. Cada unidad de %4 %5 aporta %6.</translation>
    </message>
    <message>
        <source>then the charge is %1 on both sides</source>
        <translation>entonces la carga es %1 en ambos lados</translation>
    </message>
    <message>
        <source>every element</source>
        <translation>cada elemento</translation>
    </message>
    <message>
        <source>%1 stands in %2, which both still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 está en %2, que aún necesitan un número los dos, así que %3 solo no puede decidirlos.</translation>
    </message>
    <message>
        <source>%1 stands in %2, which all still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 está en %2, que aún necesitan todos un número, así que %3 solo no puede decidirlos.</translation>
    </message>
    <message>
        <source> The charge decides: the left has %1 and the right has %2 so far.</source>
        <translation> La carga decide: por ahora hay %1 a la izquierda y %2 a la derecha.</translation>
    </message>
    <message>
        <source> Begin with %1; the others follow from it.</source>
        <translation> Empieza por %1; los demás salen de él.</translation>
    </message>
    <message>
        <source>Multiply every number by %1: %2.</source>
        <translation>Multiplica cada número por %1: %2.</translation>
    </message>
    <message>
        <source>Divide every number by %1: %2.</source>
        <translation>Divide cada número entre %1: %2.</translation>
    </message>
    <message>
        <source>There is no hint for this equation: the numbers the library keeps for it do not balance it. Show Answer gives them.</source>
        <translation>No hay pista para esta ecuación: los números que guarda la biblioteca no la ajustan. «Ver respuesta» los da.</translation>
    </message>
</context>
<context>
    <name>BalanceMolecules</name>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Balance molecules</source>
        <translation>Moléculas del balance</translation>
    </message>
    <message>
        <source>charge %1%2</source>
        <translation>carga %1%2</translation>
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
    <message>
        <source>Show the counts as</source>
        <translation>Mostrar el recuento como</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Molecules</source>
        <translation>Moléculas</translation>
    </message>
    <message>
        <source>Enter or a double click opens a larger view</source>
        <translation>Intro o doble clic abre una vista más grande</translation>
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
        <translation>No está ajustada: %1 no coincide en ambos lados.</translation>
    </message>
    <message>
        <source>Not balanced: %1 are not the same on both sides.</source>
        <translation>No está ajustada: %1 no coinciden en ambos lados.</translation>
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
    <message>
        <source>Not finished: the largest coefficient a box takes is %1.</source>
        <translation>Sin terminar: el mayor coeficiente que admite una casilla es %1.</translation>
    </message>
    <message>
        <source>Not finished: a coefficient is at least 1.</source>
        <translation>Sin terminar: un coeficiente es como mínimo 1.</translation>
    </message>
    <message>
        <source>Balanced with a fraction: multiply every number by %1 to make them whole.</source>
        <translation>Ajustada con una fracción: multiplica cada número por %1 para que sean enteros.</translation>
    </message>
    <message>
        <source>%1 counts as %2.</source>
        <translation>%1 cuenta como %2.</translation>
    </message>
    <message>
        <source>%1 is no number.</source>
        <translation>%1 no es un número.</translation>
    </message>
    <message>
        <source>%1 is too fine a part to count: write a third as 1/3, a half as 0.5.</source>
        <translation>%1 es una parte demasiado fina: escribe un tercio como 1/3 y un medio como 0.5.</translation>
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
    <name>ChangeJournal</name>
    <message>
        <source>The undo note &quot;%1&quot; in %2 should put back a save that was broken off, but %3.</source>
        <translation>La nota de deshacer «%1» en %2 debería restaurar un guardado interrumpido, pero %3.</translation>
    </message>
    <message>
        <source>%1 It was set aside as &quot;%2&quot; and nothing was put back or written. Check the names file, the inventory and the lists by hand, then try again.</source>
        <translation>%1 Se apartó como «%2» y no se restauró ni escribió nada. Revise a mano el archivo de nombres, el inventario y las listas, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside (%2), so nothing was written. Move it out of the folder or delete it, then try again.</source>
        <translation>%1 No se pudo apartar (%2), así que no se escribió nada. Sáquela de la carpeta o elimínela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The files of this change (%1) together hold more than the undo note &quot;%2&quot; in %3 can keep (%4 files, %5 MB).</source>
        <translation>Los archivos de este cambio (%1) contienen juntos más de lo que la nota de deshacer «%2» en %3 puede guardar (%4 archivos, %5 MB).</translation>
    </message>
    <message>
        <source>it holds %1 MB, more than any note of a save (at most %2 MB)</source>
        <translation>ocupa %1 MB, más que cualquier nota de guardado (como mucho %2 MB)</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is no file of the folder</source>
        <translation>nombra «%1», que no es un archivo de la carpeta</translation>
    </message>
    <message>
        <source>A save that was broken off earlier could not be put back from its undo note &quot;%1&quot; in %2: %3 Nothing else was written; the program tries again at the next change.</source>
        <translation>Un guardado interrumpido antes no se pudo restaurar desde su nota de deshacer «%1» en %2: %3 No se escribió nada más; el programa lo volverá a intentar en el próximo cambio.</translation>
    </message>
    <message>
        <source>Every file of a save that was broken off was put back, but its undo note could not be removed: %1 Until it is, the program puts the same files back before each change.</source>
        <translation>Todos los archivos de un guardado interrumpido se restauraron, pero su nota de deshacer no se pudo quitar: %1 Mientras exista, el programa restaura los mismos archivos antes de cada cambio.</translation>
    </message>
</context>
<context>
    <name>ChemicalFormula</name>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand at character %2</source>
        <translation>«%1» no puede ir en el carácter %2</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; is not a formula: %2.</source>
        <translation>El símbolo «%1» no es una fórmula: %2.</translation>
    </message>
    <message>
        <source>the count &quot;%1&quot; at character %2 is not written so (counts run from 2 to 999)</source>
        <translation>el subíndice «%1» en el carácter %2 no se escribe así (van de 2 a 999)</translation>
    </message>
    <message>
        <source>it begins with a number; the coefficient belongs in its own line</source>
        <translation>empieza con un número; el coeficiente va en su propia línea</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 is no element</source>
        <translation>«%1» en el carácter %2 no es un elemento</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 opens more than %3 groups inside one another</source>
        <translation>el «%1» en el carácter %2 abre más de %3 grupos anidados</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 is never closed</source>
        <translation>el «%1» en el carácter %2 nunca se cierra</translation>
    </message>
    <message>
        <source>an element is missing at its end</source>
        <translation>falta un elemento al final</translation>
    </message>
    <message>
        <source>an element is missing before &quot;%1&quot; at character %2</source>
        <translation>falta un elemento antes de «%1» en el carácter %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 closes a group that opened with another bracket</source>
        <translation>«%1» en el carácter %2 cierra un grupo abierto con otro paréntesis</translation>
    </message>
    <message>
        <source>it holds more than %1 atoms of %2</source>
        <translation>contiene más de %1 átomos de %2</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; at character %2 is not written so (write ^+ or ^-, or a size from 2 to 99 before the sign)</source>
        <translation>la carga «%1» en el carácter %2 no se escribe así (escriba ^+ o ^-, o un valor de 2 a 99 antes del signo)</translation>
    </message>
    <message>
        <source>the charge after the caret at character %1 needs a + or - sign</source>
        <translation>la carga tras el ^ en el carácter %1 necesita un signo + o -</translation>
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
    <name>DifficultyMarkedEntries</name>
    <message>
        <source>Difficulty: %1 of %2 marks</source>
        <translation>Dificultad: %1 de %2 puntos</translation>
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
    <name>EditorSession</name>
    <message>
        <source>Balanced, but not in one way only: %1 balances in lowest terms as well.</source>
        <translation>Ajustada, pero no de una sola forma: %1 también ajusta con los menores números.</translation>
    </message>
    <message>
        <source>The coefficient box of compound %1</source>
        <translation>La casilla del coeficiente del compuesto %1</translation>
    </message>
    <message>
        <source>The symbol box of compound %1</source>
        <translation>La casilla del símbolo del compuesto %1</translation>
    </message>
    <message>
        <source>The name box of compound %1</source>
        <translation>La casilla del nombre del compuesto %1</translation>
    </message>
    <message>
        <source>The equation number box</source>
        <translation>La casilla del número de ecuación</translation>
    </message>
    <message>
        <source>You must select an equation.</source>
        <translation>Primero elija una ecuación.</translation>
    </message>
    <message>
        <source>Pictures missing, drawn in their place: </source>
        <translation>Imágenes que faltan, dibujadas en su lugar: </translation>
    </message>
    <message>
        <source>Check Symbol List

</source>
        <translation>Revise la lista de símbolos

</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>hecho 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>fin de la búsqueda</translation>
    </message>
    <message>
        <source>The equation number &quot;%1&quot; is longer than three characters, but only its first three name the record file (&quot;%2&quot;), which may be another equation&apos;s. Number the equation from 1 to 999 and save it again.</source>
        <translation>El número de ecuación «%1» tiene más de tres caracteres, pero solo los tres primeros dan nombre al archivo de ecuación («%2»), que puede ser el de otra ecuación. Numere la ecuación del 1 al 999 y guárdela de nuevo.</translation>
    </message>
    <message>
        <source>The library already holds an equation under the key &quot;%1&quot; (the file &quot;%2&quot;):

%3

Saving replaces that equation. Replace it?</source>
        <translation>La biblioteca ya tiene una ecuación con la clave «%1» (el archivo «%2»):

%3

Guardar reemplaza esa ecuación. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Replace an equation</source>
        <translation>Reemplazar una ecuación</translation>
    </message>
    <message>
        <source>While you were deciding, the library was changed from another computer, and the equation would no longer be saved as you were told, so nothing was saved. Save again to see what it would replace now.</source>
        <translation>Mientras decidía, la biblioteca se modificó desde otro equipo y la ecuación ya no se guardaría como se le indicó, así que no se guardó nada. Guarde de nuevo para ver qué reemplazaría ahora.</translation>
    </message>
    <message>
        <source>(its file cannot be read: %1)</source>
        <translation>(su archivo no se puede leer: %1)</translation>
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
    <name>EquationCheck</name>
    <message>
        <source>Slot %1</source>
        <translation>La posición %1</translation>
    </message>
    <message>
        <source>%1 is empty; every equation uses slots 1 and 4.</source>
        <translation>%1 está vacía; toda ecuación usa las posiciones 1 y 4.</translation>
    </message>
    <message>
        <source>%1 is used while %2 is empty: fill the slots of each side from the left.</source>
        <translation>%1 está ocupada y %2 vacía: llene las posiciones de cada lado desde la izquierda.</translation>
    </message>
    <message>
        <source>The coefficient %1 of %2 is not a whole number from 1 to %3.</source>
        <translation>El coeficiente %1 de %2 no es un número entero de 1 a %3.</translation>
    </message>
    <message>
        <source>The equation is not balanced: %1 atoms of %2 on the left, %3 on the right.</source>
        <translation>La ecuación no está ajustada: %1 átomos de %2 a la izquierda, %3 a la derecha.</translation>
    </message>
    <message>
        <source>The charges do not balance: %1 on the left, %2 on the right.</source>
        <translation>Las cargas no se igualan: %1 a la izquierda, %2 a la derecha.</translation>
    </message>
    <message>
        <source>The coefficients are not in lowest terms: all of them divide by %1.</source>
        <translation>Los coeficientes no son los menores: todos se dividen entre %1.</translation>
    </message>
</context>
<context>
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Elige una ecuación</translation>
    </message>
    <message>
        <source>No equation is stored under &quot;%1&quot;: the file &quot;%2&quot; is not in the library folder %3. Choose an equation from the list.</source>
        <translation>No hay ninguna ecuación guardada con «%1»: el archivo «%2» no está en la carpeta de la biblioteca %3. Elige una ecuación de la lista.</translation>
    </message>
    <message>
        <source>The equation file &quot;%1&quot; in %2 holds %3 of the 13 lines an equation needs. Save the equation again with the equation editor.</source>
        <translation>El archivo de ecuación «%1» en %2 tiene %3 de las 13 líneas que necesita una ecuación. Vuelva a guardarla con el editor de ecuaciones.</translation>
    </message>
    <message>
        <source>The names file &quot;%1&quot; in %2 ends inside a pair: its last symbol &quot;%3&quot; has no chemical name. Add the name on the line after it.</source>
        <translation>El archivo de nombres «%1» en %2 termina a mitad de un par: su último símbolo «%3» no tiene nombre. Añada el nombre en la línea siguiente.</translation>
    </message>
    <message>
        <source>The list file %1 is missing from the library folder %2</source>
        <translation>Falta el archivo de lista %1 en la carpeta de la biblioteca %2</translation>
    </message>
    <message>
        <source>The list files %1 are missing from the library folder %2</source>
        <translation>Faltan los archivos de lista %1 en la carpeta de la biblioteca %2</translation>
    </message>
    <message>
        <source> or cannot be read, so &quot;%1&quot; was left as it was. Restore %2 from the program&apos;s library and try again.</source>
        <translation> o no se puede leer, así que «%1» quedó como estaba. Restaure %2 desde la biblioteca del programa y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>EquationTally</name>
    <message>
        <source>Slot %1: %2</source>
        <translation>Posición %1: %2</translation>
    </message>
</context>
<context>
    <name>EquationTitle</name>
    <message>
        <source>The equation would be stored in the file &quot;%1&quot;, named by its key &quot;%2&quot; (the first four characters of its title), and that is no valid file name on Windows and Linux. Number the equation with digits and save it again.</source>
        <translation>La ecuación se guardaría en el archivo «%1», nombrado por su clave «%2» (los cuatro primeros caracteres de su título), y ese no es un nombre de archivo válido en Windows y Linux. Numere la ecuación con cifras y guárdela de nuevo.</translation>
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
    <name>FileViewer</name>
    <message>
        <source> ... [%1 more characters not shown]</source>
        <translation> ... [%1 caracteres más sin mostrar]</translation>
    </message>
    <message>
        <source>The last field of &quot;%1&quot; has no partner.</source>
        <translation>El último campo de «%1» no tiene pareja.</translation>
    </message>
</context>
<context>
    <name>FixedDataFolder</name>
    <message>
        <source>The data folder %1 could not be created, so nothing was written there. Check that the place is writable and try again.</source>
        <translation>No se pudo crear la carpeta de datos %1, así que no se escribió nada allí. Compruebe que se puede escribir en ese lugar y vuelva a intentarlo.</translation>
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
    <name>LanguageSwitch</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, written in that language, as the Language menu offers it to someone who reads it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LargerBalanceView</name>
    <message>
        <source>Balance sheet: bars</source>
        <translation>Balance: barras</translation>
    </message>
    <message>
        <source>Balance sheet: molecules</source>
        <translation>Balance: moléculas</translation>
    </message>
</context>
<context>
    <name>LibraryChangeSet</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 The save itself was written, but as long as that file is there the program takes the save for broken off and undoes it before the library is next changed. Delete the file to keep the save.</source>
        <translation>%1 El guardado se escribió, pero mientras ese archivo exista el programa lo considera interrumpido y lo deshará antes del próximo cambio de la biblioteca. Elimine el archivo para conservar el guardado.</translation>
    </message>
    <message>
        <source>%1 The files written before it (%2) could not be put back yet; the program puts them back as they were when it next starts or changes the library.</source>
        <translation>%1 Los archivos escritos antes (%2) aún no se pudieron restaurar; el programa los restaurará al iniciarse de nuevo o al cambiar la biblioteca.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back as it was before.</source>
        <translation>%1 No se guardó nada: %2 se restauró como estaba.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back as they were before.</source>
        <translation>%1 No se guardó nada: %2 se restauraron como estaban.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back. %3</source>
        <translation>%1 No se guardó nada: %2 se restauró. %3</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back. %3</source>
        <translation>%1 No se guardó nada: %2 se restauraron. %3</translation>
    </message>
</context>
<context>
    <name>LibraryFolder</name>
    <message>
        <source>&quot;%1&quot; in %2 is not a plain file (it may be a folder or a device), so the program does not use it. Put the file itself in its place.</source>
        <translation>«%1» en %2 no es un archivo normal (puede ser una carpeta o un dispositivo), así que el programa no lo usa. Ponga el archivo mismo en su lugar.</translation>
    </message>
    <message>
        <source>the library folder </source>
        <translation>la carpeta de la biblioteca </translation>
    </message>
    <message>
        <source>the data folder </source>
        <translation>la carpeta de datos </translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; does not name a file in %2. Its files are named without folders or drive letters.</source>
        <translation>El nombre «%1» no designa un archivo en %2. Sus archivos se nombran sin carpetas ni letras de unidad.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a file in %2: Windows keeps names such as CON, NUL and COM1 for devices and allows none of * ? &quot; &lt; &gt; | in a file name, nor a dot or blank at its end. Choose another name.</source>
        <translation>El nombre «%1» no sirve para un archivo en %2: Windows reserva nombres como CON, NUL y COM1 para dispositivos y no admite ninguno de * ? &quot; &lt; &gt; | en un nombre de archivo, ni un punto o espacio al final. Elija otro nombre.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, which does not exist. Put the file itself in the folder in place of the link.</source>
        <translation>El archivo «%1» en %2 es un enlace a %3, que no existe. Ponga el archivo mismo en la carpeta en lugar del enlace.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, outside the folder, so the program does not use it. Put the file itself in the folder in place of the link.</source>
        <translation>El archivo «%1» en %2 es un enlace a %3, fuera de la carpeta, así que el programa no lo usa. Ponga el archivo mismo en la carpeta en lugar del enlace.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing from %2 or cannot be read. %3</source>
        <translation>El archivo «%1» falta en %2 o no se puede leer. %3</translation>
    </message>
    <message>
        <source>Restore it from the program&apos;s library and try again.</source>
        <translation>Restáurelo desde la biblioteca del programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Check that it is there and can be read, and try again.</source>
        <translation>Compruebe que está ahí y se puede leer, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 holds %3 MB, far more than any library file (at most %4 MB), so it was not read. Replace it with the right file.</source>
        <translation>El archivo «%1» en %2 ocupa %3 MB, mucho más que cualquier archivo de la biblioteca (como mucho %4 MB), así que no se leyó. Reemplácelo por el archivo correcto.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be read to its end (%3), so none of it was used. Check the drive and try again.</source>
        <translation>El archivo «%1» en %2 no se pudo leer hasta el final (%3), así que no se usó nada de él. Revise la unidad y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 changed while it was read, so none of it was used. Another program may be writing it: wait a moment and try again.</source>
        <translation>El archivo «%1» en %2 cambió mientras se leía, así que no se usó nada de él. Puede que otro programa lo esté escribiendo: espere un momento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source> Nothing was added to it.</source>
        <translation> No se le añadió nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be written (%3). Its old content is unchanged.</source>
        <translation>El archivo «%1» en %2 no se pudo escribir (%3). Su contenido anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be deleted (%3).</source>
        <translation>El archivo «%1» en %2 no se pudo eliminar (%3).</translation>
    </message>
</context>
<context>
    <name>LibraryLocation</name>
    <message>
        <source>The equation library in %1 cannot be changed, and no copy of it could be made in %2: %3

Until then the program shows the library from %1, but a self test cannot start and library changes cannot be saved.</source>
        <translation>La biblioteca de ecuaciones en %1 no se puede modificar, y no se pudo hacer una copia en %2: %3

Mientras tanto el programa muestra la biblioteca de %1, pero no se puede empezar una autoevaluación ni guardar cambios en la biblioteca.</translation>
    </message>
    <message>
        <source>it is a symbolic link (to %1), which the program does not follow. Delete the link to have the library copied there afresh, or put the folder of the library copy itself in its place, then start the program again.</source>
        <translation>es un enlace simbólico (a %1), que el programa no sigue. Elimine el enlace para que la biblioteca se copie allí de nuevo, o ponga en su lugar la carpeta de la copia, y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>a file of that name is in the way. Move that file elsewhere or delete it, then start the program again.</source>
        <translation>un archivo con ese nombre lo impide. Muévalo a otro lugar o elimínelo y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link named like the folder the copy is made in, and the program does not follow it. Delete the link, then start the program again.</source>
        <translation>%1 es un enlace simbólico con el nombre de la carpeta de la copia, y el programa no lo sigue. Elimine el enlace y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>no folder can be made there. Allow writing there, then start the program again.</source>
        <translation>allí no se puede crear ninguna carpeta. Permita escribir allí y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2). Make room there or allow writing there, then start the program again.</source>
        <translation>«%1» no se pudo copiar (%2). Libere espacio o permita escribir allí y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>the finished copy could not be put in place. Allow writing there, then start the program again.</source>
        <translation>la copia terminada no se pudo colocar en su sitio. Permita escribir allí y vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>LibraryLock</name>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2. Check that the drive is not full and is still connected, and try again.</source>
        <translation>No se escribió nada: no se pudo crear el bloqueo «%1» en %2. Compruebe que la unidad no está llena y sigue conectada, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is being changed by %2, so nothing was written. Wait a moment and try again.</source>
        <translation>No se escribió nada: %1 está siendo modificada por %2. Espere un momento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2 (%3). Check that the drive is not full and is still connected, and try again.</source>
        <translation>No se escribió nada: no se pudo crear el bloqueo «%1» en %2 (%3). Compruebe que la unidad no está llena y sigue conectada, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Nothing was written: &quot;%1&quot; in %2 is %3, but it could not be removed. Delete &quot;%1&quot; from the folder and try again.</source>
        <translation>No se escribió nada: «%1» en %2 es %3, pero no se pudo quitar. Elimine «%1» de la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>a link, not a lock</source>
        <translation>un enlace, no un bloqueo</translation>
    </message>
    <message>
        <source>Nothing was written: %1 holds a folder &quot;%2&quot; with other files in it, where this program keeps its lock. Move that folder out of there and try again.</source>
        <translation>No se escribió nada: %1 contiene una carpeta «%2» con otros archivos, donde este programa pone su bloqueo. Saque esa carpeta de ahí y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>a lock left behind by %1</source>
        <translation>un bloqueo dejado por %1</translation>
    </message>
    <message>
        <source>Nothing was written: %1 does not let this program create files in it, so nothing can be saved there. Ask for the folder to be made writable, or start the program with a library in a folder that takes changes.</source>
        <translation>No se escribió nada: %1 no deja que este programa cree archivos, así que allí no se puede guardar nada. Pida que la carpeta admita escritura, o inicie el programa con una biblioteca en una carpeta que admita cambios.</translation>
    </message>
</context>
<context>
    <name>LockNote</name>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>%1 (process %2 on the computer &quot;%3&quot;)</source>
        <translation>%1 (proceso %2 en el equipo «%3»)</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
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
    <name>MasterListCheck</name>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2. &quot;Make Master 2&quot; builds it from the five list files.</source>
        <translation>No hay «%1» en la carpeta de la biblioteca %2. «Crear Master 2» lo crea a partir de los cinco archivos de lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds fewer than 13 fields or cannot be read</source>
        <translation>«%1» tiene menos de 13 campos o no se puede leer</translation>
    </message>
    <message>
        <source>no record file &quot;%1&quot;</source>
        <translation>no hay archivo de ecuación «%1»</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot;: %3</source>
        <translation>línea %1 «%2»: %3</translation>
    </message>
    <message>
        <source>%1 of the %2 lines of &quot;%3&quot; name no complete equation record</source>
        <translation>%1 de las %2 líneas de «%3» no nombran ninguna ecuación completa</translation>
    </message>
    <message>
        <source>; the first %1 are</source>
        <translation>; las %1 primeras son</translation>
    </message>
    <message>
        <source>
A line of hyphens is a separator that &quot;Make Master&quot; writes; &quot;Make Master 2&quot; writes the list without them.</source>
        <translation>
Una línea de guiones es un separador que escribe «Crear Master»; «Crear Master 2» escribe la lista sin ellos.</translation>
    </message>
</context>
<context>
    <name>NamesFileOperations</name>
    <message>
        <source>The names file &quot;%1&quot; in %2 has an odd number of lines, so its last line &quot;%3&quot; has no partner. Each symbol needs its chemical name on the next line. Nothing was changed.</source>
        <translation>El archivo de nombres «%1» en %2 tiene un número impar de líneas, así que su última línea «%3» no tiene pareja. Cada símbolo necesita su nombre en la línea siguiente. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>PercentChart</name>
    <message>
        <source>Percent of your tests, oldest first</source>
        <translation>Porcentaje de tus pruebas, de la más antigua a la más reciente</translation>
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
    <message>
        <source>1 hint so far</source>
        <translation>1 pista hasta ahora</translation>
    </message>
    <message>
        <source>%1 hints so far</source>
        <translation>%1 pistas hasta ahora</translation>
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
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>The next step for the numbers in the boxes (Alt+H)</source>
        <translation>El siguiente paso para los números de las casillas (Alt+P)</translation>
    </message>
</context>
<context>
    <name>PrintedLists</name>
    <message>
        <source>Print Equations</source>
        <translation>Imprimir ecuaciones</translation>
    </message>
    <message>
        <source>The master list &quot;master.txt&quot; is missing from the library folder %1 or cannot be read, so nothing was printed. Build it with &quot;Make Master&quot; and print the equations again.</source>
        <translation>Falta la lista maestra «master.txt» en la carpeta de la biblioteca %1 o no se puede leer, así que no se imprimió nada. Créela con «Crear Master» y vuelva a imprimir las ecuaciones.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> No se imprimió nada.</translation>
    </message>
    <message>
        <source>Your are about to print the equations 

</source>
        <translation>Va a imprimir las ecuaciones 

</translation>
    </message>
    <message>
        <source>

Do you really want to print </source>
        <translation>

¿Seguro que quiere imprimir? </translation>
    </message>
    <message>
        <source>Is the printer on</source>
        <translation>¿Está encendida la impresora?</translation>
    </message>
    <message>
        <source>Turn the printer on</source>
        <translation>Encienda la impresora</translation>
    </message>
</context>
<context>
    <name>PrintoutDelivery</name>
    <message>
        <source>No printer is installed on this computer, so nothing can be printed.

Do you want to save the printout as a PDF file instead?</source>
        <translation>No hay ninguna impresora instalada en este equipo, así que no se puede imprimir nada.

¿Quiere guardar la impresión como archivo PDF?</translation>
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
    <name>QtPrinter</name>
    <message>
        <source>Page %1 of the %2 could not be printed: the printer reported an error. Check the printer and print again.</source>
        <translation>La página %1 de %2 no se pudo imprimir: la impresora informó de un error. Revise la impresora y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>Save the printout as a PDF file</source>
        <translation>Guardar la impresión como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2). Choose another folder or name and save again.</source>
        <translation>El archivo PDF %1 no se pudo escribir (%2). Elija otra carpeta u otro nombre y vuelva a guardar.</translation>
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
    <name>ResultsDialog</name>
    <message>
        <source>Results of %1</source>
        <translation>Resultados de %1</translation>
    </message>
    <message>
        <source>No finished test of %1 is recorded yet.</source>
        <translation>Aún no hay ninguna prueba terminada de %1.</translation>
    </message>
    <message>
        <source>The tests of %1, the newest last.</source>
        <translation>Las pruebas de %1, la más reciente al final.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the record hold no test and are left out.</source>
        <translation>
            <numerusform>%n línea del registro no contiene ninguna prueba y se omite.</numerusform>
            <numerusform>%n líneas del registro no contienen ninguna prueba y se omiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your tests</source>
        <translation>Tus pruebas</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Questions</source>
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
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Wrong questions</source>
        <translation>Preguntas incorrectas</translation>
    </message>
</context>
<context>
    <name>ResultsRecord</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 is not there or cannot be reached</source>
        <translation>la carpeta %1 no existe o no se puede acceder a ella</translation>
    </message>
    <message>
        <source>Your record of tests %1 cannot be read: %2</source>
        <translation>Tu registro de pruebas %1 no se puede leer: %2</translation>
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
    <name>SelfTestSession</name>
    <message>
        <source>The equation lists hold no equations, so there is nothing to test. Add equations to the library and click Start again.</source>
        <translation>Las listas no contienen ecuaciones, así que no hay nada que evaluar. Añada ecuaciones a la biblioteca y vuelva a hacer clic en Empezar.</translation>
    </message>
    <message>
        <source>Question %1 of the test cannot be shown: its equation file &quot;%2&quot; is missing from the library folder %3.</source>
        <translation>La pregunta %1 de la prueba no se puede mostrar: falta su archivo de ecuación «%2» en la carpeta de la biblioteca %3.</translation>
    </message>
    <message>
        <source> The test has been stopped; click Start to begin a new one.</source>
        <translation> La prueba se ha detenido; haz clic en Empezar para comenzar otra.</translation>
    </message>
    <message>
        <source>No type of equation is ticked, so there is nothing to test. Tick at least one type and click Start again.</source>
        <translation>No hay ningún tipo de ecuación marcado, así que no hay nada que evaluar. Marca al menos un tipo y vuelve a hacer clic en Empezar.</translation>
    </message>
    <message>
        <source>The ticked types (%1) hold no equations, so there is nothing to test. Tick a type that has equations and click Start again.</source>
        <translation>Los tipos marcados (%1) no contienen ecuaciones, así que no hay nada que evaluar. Marca un tipo que tenga ecuaciones y vuelve a hacer clic en Empezar.</translation>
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
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Types of equation</source>
        <translation>Tipos de ecuación</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>your own record in %1 (%2)</source>
        <translation>tu propio registro en %1 (%2)</translation>
    </message>
    <message>
        <source>the class&apos;s record in %1 (%2)</source>
        <translation>el registro de la clase en %1 (%2)</translation>
    </message>
    <message>
        <source>This test could not be added to %1. The test itself counts and its summary is on screen: print it, or save it as a PDF, to keep it.</source>
        <translation>Esta prueba no se pudo guardar en: %1. La prueba cuenta igualmente y su resumen está en pantalla: imprímelo o guárdalo como PDF para conservarlo.</translation>
    </message>
    <message>
        <source> or to </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Set by your teacher for this computer</source>
        <translation>Fijado por tu profesor para este equipo</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Test summary</source>
        <translation>Resumen de la prueba</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Preguntas de la prueba</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>SummaryPrintout</name>
    <message>
        <source>Self Test summary</source>
        <translation>Resumen de la autoevaluación</translation>
    </message>
    <message>
        <source>Self Test summary %1</source>
        <translation>Resumen autoevaluación %1</translation>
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
    <name>TestSummary</name>
    <message>
        <source>Date and time: %1</source>
        <translation>Fecha y hora: %1</translation>
    </message>
    <message>
        <source>Name: %1    Computer: %2</source>
        <translation>Nombre: %1    Equipo: %2</translation>
    </message>
    <message>
        <source>Types: %1</source>
        <translation>Tipos: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Questions: %1    Correct: %2    Wrong: %3    Percent: %4</source>
        <translation>Preguntas: %1    Correctas: %2    Incorrectas: %3    Porcentaje: %4</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>¿Por qué?</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>opened</source>
        <translation>consultado</translation>
    </message>
</context>
<context>
    <name>TypedField</name>
    <message>
        <source>holds a line break, and a box gives one line of a library file. Type its text on one line.</source>
        <translation>contiene un salto de línea, y una casilla da una línea de un archivo de la biblioteca. Escriba el texto en una sola línea.</translation>
    </message>
    <message>
        <source>holds a tab, which the library&apos;s files cannot keep. Type a blank instead.</source>
        <translation>contiene un tabulador, que los archivos de la biblioteca no pueden guardar. Escriba un espacio en su lugar.</translation>
    </message>
    <message>
        <source>holds the invisible control character %1, which the library&apos;s files cannot keep. Clear the box and type its text again.</source>
        <translation>contiene el carácter de control invisible %1, que los archivos de la biblioteca no pueden guardar. Vacíe la casilla y vuelva a escribir el texto.</translation>
    </message>
    <message>
        <source>holds a comma, and the library&apos;s files end a field at every comma. Leave the comma out; write a name without one, such as &quot;ethylene dibromide&quot; for 1,2-dibromoethane.</source>
        <translation>contiene una coma, y los archivos de la biblioteca terminan un campo en cada coma. Quite la coma; escriba un nombre sin ella, como «dibromuro de etileno» para el 1,2-dibromoetano.</translation>
    </message>
    <message>
        <source>holds a double quote (&quot;), which the library&apos;s files read as the edge of a field. Type a single quote (&apos;) instead.</source>
        <translation>contiene una comilla doble (&quot;), que los archivos de la biblioteca leen como el borde de un campo. Escriba una comilla simple (&apos;) en su lugar.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; (%2), which the library&apos;s files cannot keep: they hold only the letters and signs of Western European text (Windows-1252). Write it with those, or leave it out.</source>
        <translation>contiene «%1» (%2), que los archivos de la biblioteca no pueden guardar: solo admiten las letras y signos de los textos de Europa occidental (Windows-1252). Escríbalo con ellos o quítelo.</translation>
    </message>
</context>
<context>
    <name>UtilitySession</name>
    <message>
        <source>There is no &quot;%1&quot; in the data folder %2, so no backup was made. &quot;File Info&quot; adds pairs to that file.</source>
        <translation>No hay «%1» en la carpeta de datos %2, así que no se hizo ninguna copia. «Añadir» agrega pares a ese archivo.</translation>
    </message>
    <message>
        <source>File copies</source>
        <translation>Archivo copiado</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2, so &quot;%3&quot; was left as it was. &quot;Make Name BAK&quot; writes its backup into the data folder %4: copy it from there into the library folder to restore it.</source>
        <translation>No hay «%1» en la carpeta de la biblioteca %2, así que «%3» quedó como estaba. «Copiar nombres» escribe su copia en la carpeta de datos %4: cópiela de allí a la carpeta de la biblioteca para restaurarla.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; in the library folder %2 is empty, so &quot;%3&quot; was left as it was.</source>
        <translation>La copia «%1» en la carpeta de la biblioteca %2 está vacía, así que «%3» quedó como estaba.</translation>
    </message>
    <message>
        <source>File restored</source>
        <translation>Archivo restaurado</translation>
    </message>
    <message>
        <source>The Symbol box</source>
        <translation>La casilla Símbolo</translation>
    </message>
    <message>
        <source>The Name box</source>
        <translation>La casilla Nombre</translation>
    </message>
    <message>
        <source>Input the information</source>
        <translation>Escriba los datos</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2 yet. &quot;Sort Name  File&quot; with &quot;Symbol&quot; chosen writes it.</source>
        <translation>Aún no hay «%1» en la carpeta de la biblioteca %2. «Ordenar» con «Símbolo» elegido lo escribe.</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>hecho 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>fin de la búsqueda</translation>
    </message>
    <message>
        <source>finished search **&quot;</source>
        <translation>búsqueda terminada</translation>
    </message>
    <message>
        <source>Check file name</source>
        <translation>Revise el nombre del archivo</translation>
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
        <translation>Archivo</translation>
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
