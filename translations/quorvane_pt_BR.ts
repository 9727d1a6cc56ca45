<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>%1
%2
%3
Telephone %4</source>
        <translation>%1
%2
%3
Telefone %4</translation>
    </message>
    <message>
        <source>This program is licensed to its owner only and may not be copied or distributed without the written permission of %1.</source>
        <translation>Licenciado só para o proprietário; cópia ou distribuição só com permissão por escrito de %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info do &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>BalanceBars</name>
    <message>
        <source>Balance bars</source>
        <translation>Barras do balanço</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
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
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>its %1 stands in just one compound on each side</source>
        <translation>seu %1 aparece em um só composto de cada lado</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electron.</source>
        <translation> Cada %1 que vira %2 cede %3 elétron.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electrons.</source>
        <translation> Cada %1 que vira %2 cede %3 elétrons.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electron.</source>
        <translation> Cada %1 que vira %2 recebe %3 elétron.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electrons.</source>
        <translation> Cada %1 que vira %2 recebe %3 elétrons.</translation>
    </message>
    <message>
        <source>Put %1 in front of %2</source>
        <translation>Coloque %1 antes de %2</translation>
    </message>
    <message>
        <source>Change the %1 in front of %2 to %3</source>
        <translation>Troque o %1 antes de %2 por %3</translation>
    </message>
    <message>
        <source>Put %1 in front of %2 in place of “%3”</source>
        <translation>Coloque %1 antes de %2 no lugar de “%3”</translation>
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
        <translation> Uma fração serve por enquanto; você vai eliminá-la no final.</translation>
    </message>
    <message>
        <source>it has the most atoms</source>
        <translation>ele tem mais átomos</translation>
    </message>
    <message>
        <source>These numbers do not fit one balance yet, so start again. </source>
        <translation>Estes números ainda não formam um balanceamento; comece de novo. </translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Comece por %1.</translation>
    </message>
    <message>
        <source>Start with %1: %2.</source>
        <translation>Comece por %1: %2.</translation>
    </message>
    <message>
        <source> Give it a %1 and work out the other numbers from it.</source>
        <translation> Dê a ele um %1 e calcule os outros números a partir dele.</translation>
    </message>
    <message>
        <source>“%1” cannot be a coefficient: they go from 1 to 999.</source>
        <translation>“%1” não pode ser um coeficiente: eles vão de 1 a 999.</translation>
    </message>
    <message>
        <source>%1 The box in front of %2 needs a number.</source>
        <translation>%1 A caixa antes de %2 precisa de um número.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>the left has %1 and the right has %2 so far</source>
        <translation>até agora há %1 à esquerda e %2 à direita</translation>
    </message>
    <message>
        <source>leaving out your %3 in front of %4, the left has %1 and the right has %2</source>
        <translation>sem o seu %3 na frente de %4, há %1 à esquerda e %2 à direita</translation>
    </message>
    <message>
        <source>%1 comes last, as %2 is %3 on its own: %4. Each %5 has %6.</source>
        <translation>%1 fica por último, pois %2 é %3 sozinho: %4. Cada unidade de %5 tem %6.</translation>
    </message>
    <message>
        <source>Look at %1: %2. Each %3 %4 has %5 of %1.</source>
        <translation>Observe o elemento %1: %2. Cada unidade de %3 %4 tem %5 de %1.</translation>
    </message>
    <message>
        <source>then %1 is %2 on both sides</source>
        <translation>então %1 fica %2 nos dois lados</translation>
    </message>
    <message>
        <source>%1 alone cannot decide this number, so look at the charge: the left has %2 and the right has %3 so far. Each %4 %5 brings %6.</source>
        <translation>%1 sozinho não decide este número, então observe a carga: até agora há %2 à esquerda e %3 à direita. Cada unidade de %4 %5 traz %6.</translation>
    </message>
    <message>
        <source>then the charge is %1 on both sides</source>
        <translation>então a carga fica %1 nos dois lados</translation>
    </message>
    <message>
        <source>every element</source>
        <translation>cada elemento</translation>
    </message>
    <message>
        <source>%1 stands in %2, which both still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 está em %2, que ainda precisam de um número os dois, então %3 sozinho não pode decidi-los.</translation>
    </message>
    <message>
        <source>%1 stands in %2, which all still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 está em %2, que ainda precisam todos de um número, então %3 sozinho não pode decidi-los.</translation>
    </message>
    <message>
        <source> The charge decides: the left has %1 and the right has %2 so far.</source>
        <translation> A carga decide: até agora há %1 à esquerda e %2 à direita.</translation>
    </message>
    <message>
        <source> Begin with %1; the others follow from it.</source>
        <translation> Comece por %1; os outros vêm dele.</translation>
    </message>
    <message>
        <source>Multiply every number by %1: %2.</source>
        <translation>Multiplique cada número por %1: %2.</translation>
    </message>
    <message>
        <source>Divide every number by %1: %2.</source>
        <translation>Divida cada número por %1: %2.</translation>
    </message>
    <message>
        <source>There is no hint for this equation: the numbers the library keeps for it do not balance it. Show Answer gives them.</source>
        <translation>Não há dica para esta equação: os números que a biblioteca guarda para ela não a balanceiam. “Ver resposta” mostra esses números.</translation>
    </message>
</context>
<context>
    <name>BalanceMolecules</name>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Balance molecules</source>
        <translation>Moléculas do balanço</translation>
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
        <translation>Balanço dos átomos</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>Show balance sheet</source>
        <translation>Mostrar balanço</translation>
    </message>
    <message>
        <source>Hide balance sheet</source>
        <translation>Ocultar balanço</translation>
    </message>
    <message>
        <source>Show the counts as</source>
        <translation>Mostrar a contagem como</translation>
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
        <translation>Enter ou clique duplo abre uma vista maior</translation>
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
        <translation> e </translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>a carga</translation>
    </message>
    <message>
        <source>Not balanced: %1 is not the same on both sides.</source>
        <translation>Não balanceada: %1 não é igual nos dois lados.</translation>
    </message>
    <message>
        <source>Not balanced: %1 are not the same on both sides.</source>
        <translation>Não balanceada: %1 não são iguais nos dois lados.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>nothing typed yet</source>
        <translation>nada digitado ainda</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>balanceado</translation>
    </message>
    <message>
        <source>not balanced</source>
        <translation>não balanceado</translation>
    </message>
    <message>
        <source>%1: %2 on the left, %3 on the right, %4</source>
        <translation>%1: %2 à esquerda, %3 à direita, %4</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct.</source>
        <translation>Balanceada, com os menores números: correto.</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct. Show Answer gives another correct balance.</source>
        <translation>Balanceada, com os menores números: correto. “Ver resposta” mostra outro balanceamento correto.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: every number divides by %1.</source>
        <translation>Balanceada, mas não com os menores números: todos se dividem por %1.</translation>
    </message>
    <message>
        <source>Not finished: type a whole number in every box (1 counts too).</source>
        <translation>Incompleto: digite um número inteiro em cada caixa (o 1 também conta).</translation>
    </message>
    <message>
        <source>The formulas of this equation cannot be counted.</source>
        <translation>As fórmulas desta equação não podem ser contadas.</translation>
    </message>
    <message>
        <source>Not finished: the largest coefficient a box takes is %1.</source>
        <translation>Incompleto: o maior coeficiente que uma caixa aceita é %1.</translation>
    </message>
    <message>
        <source>Not finished: a coefficient is at least 1.</source>
        <translation>Incompleto: um coeficiente é no mínimo 1.</translation>
    </message>
    <message>
        <source>Balanced with a fraction: multiply every number by %1 to make them whole.</source>
        <translation>Balanceada com fração: multiplique cada número por %1 para que fiquem inteiros.</translation>
    </message>
    <message>
        <source>%1 counts as %2.</source>
        <translation>%1 conta como %2.</translation>
    </message>
    <message>
        <source>%1 is no number.</source>
        <translation>%1 não é um número.</translation>
    </message>
    <message>
        <source>%1 is too fine a part to count: write a third as 1/3, a half as 0.5.</source>
        <translation>%1 é uma parte fina demais: escreva um terço como 1/3 e meio como 0.5.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Answer:</source>
        <translation>Resposta</translation>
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
        <translation>A nota de desfazer “%1” na %2 deveria restaurar um salvamento interrompido, mas %3.</translation>
    </message>
    <message>
        <source>%1 It was set aside as &quot;%2&quot; and nothing was put back or written. Check the names file, the inventory and the lists by hand, then try again.</source>
        <translation>%1 Ela foi posta de lado como “%2” e nada foi restaurado nem gravado. Confira à mão o arquivo de nomes, o inventário e as listas e tente de novo.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside (%2), so nothing was written. Move it out of the folder or delete it, then try again.</source>
        <translation>%1 Não foi possível pô-la de lado (%2), então nada foi gravado. Tire-a da pasta ou apague-a e tente de novo.</translation>
    </message>
    <message>
        <source>The files of this change (%1) together hold more than the undo note &quot;%2&quot; in %3 can keep (%4 files, %5 MB).</source>
        <translation>Os arquivos desta alteração (%1) juntos contêm mais do que a nota de desfazer “%2” em %3 pode guardar (%4 arquivos, %5 MB).</translation>
    </message>
    <message>
        <source>it holds %1 MB, more than any note of a save (at most %2 MB)</source>
        <translation>ela tem %1 MB, mais do que qualquer nota de salvamento (no máximo %2 MB)</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ela não pode ser lida</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is no file of the folder</source>
        <translation>ela cita “%1”, que não é um arquivo da pasta</translation>
    </message>
    <message>
        <source>A save that was broken off earlier could not be put back from its undo note &quot;%1&quot; in %2: %3 Nothing else was written; the program tries again at the next change.</source>
        <translation>Um salvamento interrompido antes não pôde ser restaurado da sua nota de desfazer “%1” na %2: %3 Nada mais foi gravado; o programa tenta de novo na próxima alteração.</translation>
    </message>
    <message>
        <source>Every file of a save that was broken off was put back, but its undo note could not be removed: %1 Until it is, the program puts the same files back before each change.</source>
        <translation>Todos os arquivos de um salvamento interrompido foram restaurados, mas sua nota de desfazer não pôde ser removida: %1 Enquanto ela existir, o programa restaura os mesmos arquivos antes de cada alteração.</translation>
    </message>
</context>
<context>
    <name>ChemicalFormula</name>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand at character %2</source>
        <translation>“%1” não pode ficar no caractere %2</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; is not a formula: %2.</source>
        <translation>O símbolo “%1” não é uma fórmula: %2.</translation>
    </message>
    <message>
        <source>the count &quot;%1&quot; at character %2 is not written so (counts run from 2 to 999)</source>
        <translation>o índice “%1” no caractere %2 não se escreve assim (os índices vão de 2 a 999)</translation>
    </message>
    <message>
        <source>it begins with a number; the coefficient belongs in its own line</source>
        <translation>ele começa com um número; o coeficiente fica na sua própria linha</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 is no element</source>
        <translation>“%1” no caractere %2 não é um elemento</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 opens more than %3 groups inside one another</source>
        <translation>o “%1” no caractere %2 abre mais de %3 grupos aninhados</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 is never closed</source>
        <translation>o “%1” no caractere %2 nunca é fechado</translation>
    </message>
    <message>
        <source>an element is missing at its end</source>
        <translation>falta um elemento no final</translation>
    </message>
    <message>
        <source>an element is missing before &quot;%1&quot; at character %2</source>
        <translation>falta um elemento antes de “%1” no caractere %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 closes a group that opened with another bracket</source>
        <translation>“%1” no caractere %2 fecha um grupo aberto com outro parêntese</translation>
    </message>
    <message>
        <source>it holds more than %1 atoms of %2</source>
        <translation>ele contém mais de %1 átomos de %2</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; at character %2 is not written so (write ^+ or ^-, or a size from 2 to 99 before the sign)</source>
        <translation>a carga “%1” no caractere %2 não se escreve assim (escreva ^+ ou ^-, ou um valor de 2 a 99 antes do sinal)</translation>
    </message>
    <message>
        <source>the charge after the caret at character %1 needs a + or - sign</source>
        <translation>a carga após o ^ no caractere %1 precisa de um sinal + ou -</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DifficultyMarkedEntries</name>
    <message>
        <source>Difficulty: %1 of %2 marks</source>
        <translation>Dificuldade: %1 de %2 pontos</translation>
    </message>
</context>
<context>
    <name>DirectionsPage</name>
    <message>
        <source>Directions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>1. The Practice module is designed to permit you to select one of five types of equations to explore. Select the type of equation you would like to use. Select an equation from the pull down menu. Click on SHOW PROBLEM. Try to balance the equation by putting numbers in the box before the chemical compounds. If a one is required to balance the equation, you must put that one in the box. </source>
        <translation>1. No módulo Praticar você escolhe um de cinco tipos de equações. Escolha o tipo e depois uma equação na lista. Clique em MOSTRAR PROBLEMA. Balanceie a equação escrevendo números nas caixas antes dos compostos. Se for preciso um 1, escreva também esse 1 na caixa.</translation>
    </message>
    <message>
        <source>2. You can check your answer with the CHECK ANSWER button. </source>
        <translation>2. Você pode conferir sua resposta com o botão VERIFICAR.</translation>
    </message>
    <message>
        <source>3. To see the correct answer click the SHOW ANSWER button. You will notice that if a one was required to balance the compound, it does not appear in the answer. However, it is understood to be there.</source>
        <translation>3. Para ver a resposta correta, clique em VER RESPOSTA. Um 1 necessário para balancear não aparece na resposta, mas fica subentendido.</translation>
    </message>
    <message>
        <source>4. The Self Test module permits you to check on your skill in balancing chemical euqations. You may select as many questions as you like. The problems will appear in random order from the various types of equations.</source>
        <translation>4. A autoavaliação permite verificar sua habilidade em balancear equações químicas. Escolha quantas perguntas quiser; elas aparecem em ordem aleatória de todos os tipos.</translation>
    </message>
    <message>
        <source>5. The Resource module gives links to various place on the web where you can obtain help in balancing chemical euqations, or increasing your knowledge of chemistry.</source>
        <translation>5. A página Recursos traz links para sites que ajudam a balancear equações químicas ou a ampliar seus conhecimentos de química.</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Balanced, but not in one way only: %1 balances in lowest terms as well.</source>
        <translation>Balanceada, mas não de um só jeito: %1 também balanceia com os menores números.</translation>
    </message>
    <message>
        <source>The coefficient box of compound %1</source>
        <translation>A caixa do coeficiente do composto %1</translation>
    </message>
    <message>
        <source>The symbol box of compound %1</source>
        <translation>A caixa do símbolo do composto %1</translation>
    </message>
    <message>
        <source>The name box of compound %1</source>
        <translation>A caixa do nome do composto %1</translation>
    </message>
    <message>
        <source>The equation number box</source>
        <translation>A caixa do número da equação</translation>
    </message>
    <message>
        <source>You must select an equation.</source>
        <translation>Primeiro escolha uma equação.</translation>
    </message>
    <message>
        <source>Pictures missing, drawn in their place: </source>
        <translation>Imagens faltando, desenhadas no lugar: </translation>
    </message>
    <message>
        <source>Check Symbol List

</source>
        <translation>Confira a lista de símbolos

</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>feito 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>fim da busca</translation>
    </message>
    <message>
        <source>The equation number &quot;%1&quot; is longer than three characters, but only its first three name the record file (&quot;%2&quot;), which may be another equation&apos;s. Number the equation from 1 to 999 and save it again.</source>
        <translation>O número da equação “%1” tem mais de três caracteres, mas só os três primeiros dão nome ao arquivo da equação (“%2”), que pode ser de outra equação. Numere a equação de 1 a 999 e salve-a de novo.</translation>
    </message>
    <message>
        <source>The library already holds an equation under the key &quot;%1&quot; (the file &quot;%2&quot;):

%3

Saving replaces that equation. Replace it?</source>
        <translation>A biblioteca já tem uma equação com a chave “%1” (o arquivo “%2”):

%3

Salvar substitui essa equação. Substituir?</translation>
    </message>
    <message>
        <source>Replace an equation</source>
        <translation>Substituir uma equação</translation>
    </message>
    <message>
        <source>While you were deciding, the library was changed from another computer, and the equation would no longer be saved as you were told, so nothing was saved. Save again to see what it would replace now.</source>
        <translation>Enquanto você decidia, a biblioteca foi alterada de outro computador, e a equação já não seria salva como foi informado, então nada foi salvo. Salve de novo para ver o que ela substituiria agora.</translation>
    </message>
    <message>
        <source>(its file cannot be read: %1)</source>
        <translation>(o arquivo dela não pode ser lido: %1)</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Make Files</source>
        <translation>Criar arquivos</translation>
    </message>
    <message>
        <source>File In Use:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Select Equation Group</source>
        <translation>Grupo de equações</translation>
    </message>
    <message>
        <source>Synthesis</source>
        <translation>Síntese</translation>
    </message>
    <message>
        <source>Decomposiition</source>
        <translation>Decomposição</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Iônica</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexa</translation>
    </message>
    <message>
        <source>Show Euqation</source>
        <translation>Ver equação</translation>
    </message>
    <message>
        <source>Sort/Missing</source>
        <translation>Ordenar/Faltam</translation>
    </message>
    <message>
        <source>Equation Options</source>
        <translation>Equação</translation>
    </message>
    <message>
        <source>NewEquation</source>
        <translation>Nova equação</translation>
    </message>
    <message>
        <source>Save Equation</source>
        <translation>Salvar equação</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Delete  A File</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Criar Master</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>hydrogen</source>
        <translation>hidrogênio</translation>
    </message>
    <message>
        <source>helium</source>
        <translation>hélio</translation>
    </message>
    <message>
        <source>lithium</source>
        <translation>lítio</translation>
    </message>
    <message>
        <source>beryllium</source>
        <translation>berílio</translation>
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
        <translation>nitrogênio</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>oxigênio</translation>
    </message>
    <message>
        <source>fluorine</source>
        <translation>flúor</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>neônio</translation>
    </message>
    <message>
        <source>sodium</source>
        <translation>sódio</translation>
    </message>
    <message>
        <source>magnesium</source>
        <translation>magnésio</translation>
    </message>
    <message>
        <source>aluminium</source>
        <translation>alumínio</translation>
    </message>
    <message>
        <source>silicon</source>
        <translation>silício</translation>
    </message>
    <message>
        <source>phosphorus</source>
        <translation>fósforo</translation>
    </message>
    <message>
        <source>sulfur</source>
        <translation>enxofre</translation>
    </message>
    <message>
        <source>chlorine</source>
        <translation>cloro</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>argônio</translation>
    </message>
    <message>
        <source>potassium</source>
        <translation>potássio</translation>
    </message>
    <message>
        <source>calcium</source>
        <translation>cálcio</translation>
    </message>
    <message>
        <source>scandium</source>
        <translation>escândio</translation>
    </message>
    <message>
        <source>titanium</source>
        <translation>titânio</translation>
    </message>
    <message>
        <source>vanadium</source>
        <translation>vanádio</translation>
    </message>
    <message>
        <source>chromium</source>
        <translation>cromo</translation>
    </message>
    <message>
        <source>manganese</source>
        <translation>manganês</translation>
    </message>
    <message>
        <source>iron</source>
        <translation>ferro</translation>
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
        <translation>zinco</translation>
    </message>
    <message>
        <source>gallium</source>
        <translation>gálio</translation>
    </message>
    <message>
        <source>germanium</source>
        <translation>germânio</translation>
    </message>
    <message>
        <source>arsenic</source>
        <translation>arsênio</translation>
    </message>
    <message>
        <source>selenium</source>
        <translation>selênio</translation>
    </message>
    <message>
        <source>bromine</source>
        <translation>bromo</translation>
    </message>
    <message>
        <source>krypton</source>
        <translation>criptônio</translation>
    </message>
    <message>
        <source>rubidium</source>
        <translation>rubídio</translation>
    </message>
    <message>
        <source>strontium</source>
        <translation>estrôncio</translation>
    </message>
    <message>
        <source>yttrium</source>
        <translation>ítrio</translation>
    </message>
    <message>
        <source>zirconium</source>
        <translation>zircônio</translation>
    </message>
    <message>
        <source>niobium</source>
        <translation>nióbio</translation>
    </message>
    <message>
        <source>molybdenum</source>
        <translation>molibdênio</translation>
    </message>
    <message>
        <source>technetium</source>
        <translation>tecnécio</translation>
    </message>
    <message>
        <source>ruthenium</source>
        <translation>rutênio</translation>
    </message>
    <message>
        <source>rhodium</source>
        <translation>ródio</translation>
    </message>
    <message>
        <source>palladium</source>
        <translation>paládio</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>prata</translation>
    </message>
    <message>
        <source>cadmium</source>
        <translation>cádmio</translation>
    </message>
    <message>
        <source>indium</source>
        <translation>índio</translation>
    </message>
    <message>
        <source>tin</source>
        <translation>estanho</translation>
    </message>
    <message>
        <source>antimony</source>
        <translation>antimônio</translation>
    </message>
    <message>
        <source>tellurium</source>
        <translation>telúrio</translation>
    </message>
    <message>
        <source>iodine</source>
        <translation>iodo</translation>
    </message>
    <message>
        <source>xenon</source>
        <translation>xenônio</translation>
    </message>
    <message>
        <source>caesium</source>
        <translation>césio</translation>
    </message>
    <message>
        <source>barium</source>
        <translation>bário</translation>
    </message>
    <message>
        <source>lanthanum</source>
        <translation>lantânio</translation>
    </message>
    <message>
        <source>cerium</source>
        <translation>cério</translation>
    </message>
    <message>
        <source>praseodymium</source>
        <translation>praseodímio</translation>
    </message>
    <message>
        <source>neodymium</source>
        <translation>neodímio</translation>
    </message>
    <message>
        <source>promethium</source>
        <translation>promécio</translation>
    </message>
    <message>
        <source>samarium</source>
        <translation>samário</translation>
    </message>
    <message>
        <source>europium</source>
        <translation>európio</translation>
    </message>
    <message>
        <source>gadolinium</source>
        <translation>gadolínio</translation>
    </message>
    <message>
        <source>terbium</source>
        <translation>térbio</translation>
    </message>
    <message>
        <source>dysprosium</source>
        <translation>disprósio</translation>
    </message>
    <message>
        <source>holmium</source>
        <translation>hólmio</translation>
    </message>
    <message>
        <source>erbium</source>
        <translation>érbio</translation>
    </message>
    <message>
        <source>thulium</source>
        <translation>túlio</translation>
    </message>
    <message>
        <source>ytterbium</source>
        <translation>itérbio</translation>
    </message>
    <message>
        <source>lutetium</source>
        <translation>lutécio</translation>
    </message>
    <message>
        <source>hafnium</source>
        <translation>háfnio</translation>
    </message>
    <message>
        <source>tantalum</source>
        <translation>tântalo</translation>
    </message>
    <message>
        <source>tungsten</source>
        <translation>tungstênio</translation>
    </message>
    <message>
        <source>rhenium</source>
        <translation>rênio</translation>
    </message>
    <message>
        <source>osmium</source>
        <translation>ósmio</translation>
    </message>
    <message>
        <source>iridium</source>
        <translation>irídio</translation>
    </message>
    <message>
        <source>platinum</source>
        <translation>platina</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ouro</translation>
    </message>
    <message>
        <source>mercury</source>
        <translation>mercúrio</translation>
    </message>
    <message>
        <source>thallium</source>
        <translation>tálio</translation>
    </message>
    <message>
        <source>lead</source>
        <translation>chumbo</translation>
    </message>
    <message>
        <source>bismuth</source>
        <translation>bismuto</translation>
    </message>
    <message>
        <source>polonium</source>
        <translation>polônio</translation>
    </message>
    <message>
        <source>astatine</source>
        <translation>astato</translation>
    </message>
    <message>
        <source>radon</source>
        <translation>radônio</translation>
    </message>
    <message>
        <source>francium</source>
        <translation>frâncio</translation>
    </message>
    <message>
        <source>radium</source>
        <translation>rádio</translation>
    </message>
    <message>
        <source>actinium</source>
        <translation>actínio</translation>
    </message>
    <message>
        <source>thorium</source>
        <translation>tório</translation>
    </message>
    <message>
        <source>protactinium</source>
        <translation>protactínio</translation>
    </message>
    <message>
        <source>uranium</source>
        <translation>urânio</translation>
    </message>
    <message>
        <source>neptunium</source>
        <translation>netúnio</translation>
    </message>
    <message>
        <source>plutonium</source>
        <translation>plutônio</translation>
    </message>
    <message>
        <source>americium</source>
        <translation>amerício</translation>
    </message>
    <message>
        <source>curium</source>
        <translation>cúrio</translation>
    </message>
    <message>
        <source>berkelium</source>
        <translation>berquélio</translation>
    </message>
    <message>
        <source>californium</source>
        <translation>califórnio</translation>
    </message>
    <message>
        <source>einsteinium</source>
        <translation>einstênio</translation>
    </message>
    <message>
        <source>fermium</source>
        <translation>férmio</translation>
    </message>
    <message>
        <source>mendelevium</source>
        <translation>mendelévio</translation>
    </message>
    <message>
        <source>nobelium</source>
        <translation>nobélio</translation>
    </message>
    <message>
        <source>lawrencium</source>
        <translation>laurêncio</translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation>rutherfórdio</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>dúbnio</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>seabórgio</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>bóhrio</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>hássio</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitnério</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmstádtio</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>roentgênio</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>copernício</translation>
    </message>
    <message>
        <source>nihonium</source>
        <translation>nihônio</translation>
    </message>
    <message>
        <source>flerovium</source>
        <translation>fleróvio</translation>
    </message>
    <message>
        <source>moscovium</source>
        <translation>moscóvio</translation>
    </message>
    <message>
        <source>livermorium</source>
        <translation>livermório</translation>
    </message>
    <message>
        <source>tennessine</source>
        <translation>tenesso</translation>
    </message>
    <message>
        <source>oganesson</source>
        <translation>oganessônio</translation>
    </message>
</context>
<context>
    <name>EquationCheck</name>
    <message>
        <source>Slot %1</source>
        <translation>A posição %1</translation>
    </message>
    <message>
        <source>%1 is empty; every equation uses slots 1 and 4.</source>
        <translation>%1 está vazia; toda equação usa as posições 1 e 4.</translation>
    </message>
    <message>
        <source>%1 is used while %2 is empty: fill the slots of each side from the left.</source>
        <translation>%1 está ocupada e %2 vazia: preencha as posições de cada lado a partir da esquerda.</translation>
    </message>
    <message>
        <source>The coefficient %1 of %2 is not a whole number from 1 to %3.</source>
        <translation>O coeficiente %1 de %2 não é um número inteiro de 1 a %3.</translation>
    </message>
    <message>
        <source>The equation is not balanced: %1 atoms of %2 on the left, %3 on the right.</source>
        <translation>A equação não está balanceada: %1 átomos de %2 à esquerda, %3 à direita.</translation>
    </message>
    <message>
        <source>The charges do not balance: %1 on the left, %2 on the right.</source>
        <translation>As cargas não se equilibram: %1 à esquerda, %2 à direita.</translation>
    </message>
    <message>
        <source>The coefficients are not in lowest terms: all of them divide by %1.</source>
        <translation>Os coeficientes não são os menores: todos se dividem por %1.</translation>
    </message>
</context>
<context>
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Escolha a equação</translation>
    </message>
    <message>
        <source>No equation is stored under &quot;%1&quot;: the file &quot;%2&quot; is not in the library folder %3. Choose an equation from the list.</source>
        <translation>Nenhuma equação está gravada como “%1”: o arquivo “%2” não está na pasta da biblioteca %3. Escolha uma equação da lista.</translation>
    </message>
    <message>
        <source>The equation file &quot;%1&quot; in %2 holds %3 of the 13 lines an equation needs. Save the equation again with the equation editor.</source>
        <translation>O arquivo de equação “%1” em %2 tem %3 das 13 linhas de que uma equação precisa. Salve a equação de novo com o editor de equações.</translation>
    </message>
    <message>
        <source>The names file &quot;%1&quot; in %2 ends inside a pair: its last symbol &quot;%3&quot; has no chemical name. Add the name on the line after it.</source>
        <translation>O arquivo de nomes “%1” em %2 termina no meio de um par: seu último símbolo “%3” não tem nome. Acrescente o nome na linha seguinte.</translation>
    </message>
    <message>
        <source>The list file %1 is missing from the library folder %2</source>
        <translation>O arquivo de lista %1 falta na pasta da biblioteca %2</translation>
    </message>
    <message>
        <source>The list files %1 are missing from the library folder %2</source>
        <translation>Os arquivos de lista %1 faltam na pasta da biblioteca %2</translation>
    </message>
    <message>
        <source> or cannot be read, so &quot;%1&quot; was left as it was. Restore %2 from the program&apos;s library and try again.</source>
        <translation> ou não pode ser lido, então “%1” ficou como estava. Restaure %2 da biblioteca do programa e tente de novo.</translation>
    </message>
</context>
<context>
    <name>EquationTally</name>
    <message>
        <source>Slot %1: %2</source>
        <translation>Posição %1: %2</translation>
    </message>
</context>
<context>
    <name>EquationTitle</name>
    <message>
        <source>The equation would be stored in the file &quot;%1&quot;, named by its key &quot;%2&quot; (the first four characters of its title), and that is no valid file name on Windows and Linux. Number the equation with digits and save it again.</source>
        <translation>A equação seria gravada no arquivo “%1”, nomeado pela sua chave “%2” (os quatro primeiros caracteres do título), e esse não é um nome de arquivo válido no Windows e no Linux. Numere a equação com algarismos e salve-a de novo.</translation>
    </message>
</context>
<context>
    <name>EquationType</name>
    <message>
        <source>Synthesis</source>
        <translation>Síntese</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Decomposição</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Iônica</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexa</translation>
    </message>
</context>
<context>
    <name>FigureViewer</name>
    <message>
        <source>Sample Problem Figures</source>
        <translation>Figuras do exemplo</translation>
    </message>
    <message>
        <source>%1 is missing: %2 is not in %3. Put the sample figures back beside the program.</source>
        <translation>%1 está faltando: %2 não está em %3. Coloque as figuras do exemplo de volta junto ao programa.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2 in %3 is not a picture that can be read.</source>
        <translation>%1 não pode ser mostrada: %2 em %3 não é uma imagem legível.</translation>
    </message>
</context>
<context>
    <name>FileViewer</name>
    <message>
        <source> ... [%1 more characters not shown]</source>
        <translation> ... [mais %1 caracteres não mostrados]</translation>
    </message>
    <message>
        <source>The last field of &quot;%1&quot; has no partner.</source>
        <translation>O último campo de “%1” não tem par.</translation>
    </message>
</context>
<context>
    <name>FixedDataFolder</name>
    <message>
        <source>The data folder %1 could not be created, so nothing was written there. Check that the place is writable and try again.</source>
        <translation>Não foi possível criar a pasta de dados %1, então nada foi gravado lá. Verifique se o local permite gravação e tente de novo.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help - General Information</source>
        <translation>Ajuda – Informações gerais</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Outros programas em:</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Este programa foi criado por %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Envie suas perguntas para:</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, written in that language, as the Language menu offers it to someone who reads it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>LargerBalanceView</name>
    <message>
        <source>Balance sheet: bars</source>
        <translation>Balanço: barras</translation>
    </message>
    <message>
        <source>Balance sheet: molecules</source>
        <translation>Balanço: moléculas</translation>
    </message>
</context>
<context>
    <name>LibraryChangeSet</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 The save itself was written, but as long as that file is there the program takes the save for broken off and undoes it before the library is next changed. Delete the file to keep the save.</source>
        <translation>%1 O salvamento foi gravado, mas enquanto esse arquivo existir o programa o considera interrompido e o desfaz antes da próxima alteração da biblioteca. Apague o arquivo para manter o salvamento.</translation>
    </message>
    <message>
        <source>%1 The files written before it (%2) could not be put back yet; the program puts them back as they were when it next starts or changes the library.</source>
        <translation>%1 Os arquivos gravados antes (%2) ainda não puderam ser restaurados; o programa os restaura ao iniciar de novo ou ao alterar a biblioteca.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back as it was before.</source>
        <translation>%1 Nada foi salvo: %2 foi restaurado como estava.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back as they were before.</source>
        <translation>%1 Nada foi salvo: %2 foram restaurados como estavam.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back. %3</source>
        <translation>%1 Nada foi salvo: %2 foi restaurado. %3</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back. %3</source>
        <translation>%1 Nada foi salvo: %2 foram restaurados. %3</translation>
    </message>
</context>
<context>
    <name>LibraryFolder</name>
    <message>
        <source>&quot;%1&quot; in %2 is not a plain file (it may be a folder or a device), so the program does not use it. Put the file itself in its place.</source>
        <translation>“%1” na %2 não é um arquivo comum (pode ser uma pasta ou um dispositivo), então o programa não o usa. Coloque o próprio arquivo no lugar.</translation>
    </message>
    <message>
        <source>the library folder </source>
        <translation>pasta da biblioteca </translation>
    </message>
    <message>
        <source>the data folder </source>
        <translation>pasta de dados </translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; does not name a file in %2. Its files are named without folders or drive letters.</source>
        <translation>O nome “%1” não designa um arquivo na %2. Seus arquivos têm nomes sem pastas nem letras de unidade.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a file in %2: Windows keeps names such as CON, NUL and COM1 for devices and allows none of * ? &quot; &lt; &gt; | in a file name, nor a dot or blank at its end. Choose another name.</source>
        <translation>O nome “%1” não pode ser usado para um arquivo na %2: o Windows reserva nomes como CON, NUL e COM1 para dispositivos e não aceita nenhum de * ? &quot; &lt; &gt; | num nome de arquivo, nem ponto ou espaço no final. Escolha outro nome.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, which does not exist. Put the file itself in the folder in place of the link.</source>
        <translation>O arquivo “%1” na %2 é um link para %3, que não existe. Coloque o próprio arquivo na pasta no lugar do link.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, outside the folder, so the program does not use it. Put the file itself in the folder in place of the link.</source>
        <translation>O arquivo “%1” na %2 é um link para %3, fora da pasta, então o programa não o usa. Coloque o próprio arquivo na pasta no lugar do link.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing from %2 or cannot be read. %3</source>
        <translation>O arquivo “%1” falta na %2 ou não pode ser lido. %3</translation>
    </message>
    <message>
        <source>Restore it from the program&apos;s library and try again.</source>
        <translation>Restaure-o da biblioteca do programa e tente de novo.</translation>
    </message>
    <message>
        <source>Check that it is there and can be read, and try again.</source>
        <translation>Verifique se ele está lá e pode ser lido e tente de novo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 holds %3 MB, far more than any library file (at most %4 MB), so it was not read. Replace it with the right file.</source>
        <translation>O arquivo “%1” na %2 tem %3 MB, muito mais do que qualquer arquivo da biblioteca (no máximo %4 MB), então não foi lido. Substitua-o pelo arquivo certo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be read to its end (%3), so none of it was used. Check the drive and try again.</source>
        <translation>O arquivo “%1” na %2 não pôde ser lido até o fim (%3), então nada dele foi usado. Verifique a unidade e tente de novo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 changed while it was read, so none of it was used. Another program may be writing it: wait a moment and try again.</source>
        <translation>O arquivo “%1” na %2 mudou enquanto era lido, então nada dele foi usado. Outro programa pode estar gravando nele: espere um pouco e tente de novo.</translation>
    </message>
    <message>
        <source> Nothing was added to it.</source>
        <translation> Nada foi acrescentado a ele.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be written (%3). Its old content is unchanged.</source>
        <translation>O arquivo “%1” na %2 não pôde ser gravado (%3). Seu conteúdo anterior não mudou.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be deleted (%3).</source>
        <translation>O arquivo “%1” na %2 não pôde ser apagado (%3).</translation>
    </message>
</context>
<context>
    <name>LibraryLocation</name>
    <message>
        <source>The equation library in %1 cannot be changed, and no copy of it could be made in %2: %3

Until then the program shows the library from %1, but a self test cannot start and library changes cannot be saved.</source>
        <translation>A biblioteca de equações em %1 não pode ser alterada, e não foi possível fazer uma cópia em %2: %3

Até lá o programa mostra a biblioteca de %1, mas uma autoavaliação não pode começar e as alterações na biblioteca não podem ser salvas.</translation>
    </message>
    <message>
        <source>it is a symbolic link (to %1), which the program does not follow. Delete the link to have the library copied there afresh, or put the folder of the library copy itself in its place, then start the program again.</source>
        <translation>é um link simbólico (para %1), que o programa não segue. Apague o link para que a biblioteca seja copiada lá de novo, ou coloque no lugar a própria pasta da cópia, e inicie o programa de novo.</translation>
    </message>
    <message>
        <source>a file of that name is in the way. Move that file elsewhere or delete it, then start the program again.</source>
        <translation>um arquivo com esse nome atrapalha. Mova-o para outro lugar ou apague-o e inicie o programa de novo.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link named like the folder the copy is made in, and the program does not follow it. Delete the link, then start the program again.</source>
        <translation>%1 é um link simbólico com o nome da pasta da cópia, e o programa não o segue. Apague o link e inicie o programa de novo.</translation>
    </message>
    <message>
        <source>no folder can be made there. Allow writing there, then start the program again.</source>
        <translation>não é possível criar uma pasta lá. Permita a gravação lá e inicie o programa de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2). Make room there or allow writing there, then start the program again.</source>
        <translation>“%1” não pôde ser copiado (%2). Libere espaço ou permita a gravação lá e inicie o programa de novo.</translation>
    </message>
    <message>
        <source>the finished copy could not be put in place. Allow writing there, then start the program again.</source>
        <translation>a cópia pronta não pôde ser posta no lugar. Permita a gravação lá e inicie o programa de novo.</translation>
    </message>
</context>
<context>
    <name>LibraryLock</name>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2. Check that the drive is not full and is still connected, and try again.</source>
        <translation>Nada foi gravado: o bloqueio “%1” não pôde ser criado na %2. Verifique se a unidade não está cheia e continua conectada e tente de novo.</translation>
    </message>
    <message>
        <source>%1 is being changed by %2, so nothing was written. Wait a moment and try again.</source>
        <translation>A %1 está sendo alterada por %2, então nada foi gravado. Espere um pouco e tente de novo.</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2 (%3). Check that the drive is not full and is still connected, and try again.</source>
        <translation>Nada foi gravado: o bloqueio “%1” não pôde ser criado na %2 (%3). Verifique se a unidade não está cheia e continua conectada e tente de novo.</translation>
    </message>
    <message>
        <source>Nothing was written: &quot;%1&quot; in %2 is %3, but it could not be removed. Delete &quot;%1&quot; from the folder and try again.</source>
        <translation>Nada foi gravado: “%1” na %2 é %3, mas não pôde ser removido. Apague “%1” da pasta e tente de novo.</translation>
    </message>
    <message>
        <source>a link, not a lock</source>
        <translation>um link, não um bloqueio</translation>
    </message>
    <message>
        <source>Nothing was written: %1 holds a folder &quot;%2&quot; with other files in it, where this program keeps its lock. Move that folder out of there and try again.</source>
        <translation>Nada foi gravado: a %1 contém uma pasta “%2” com outros arquivos, onde este programa guarda seu bloqueio. Tire essa pasta de lá e tente de novo.</translation>
    </message>
    <message>
        <source>a lock left behind by %1</source>
        <translation>um bloqueio deixado por %1</translation>
    </message>
    <message>
        <source>Nothing was written: %1 does not let this program create files in it, so nothing can be saved there. Ask for the folder to be made writable, or start the program with a library in a folder that takes changes.</source>
        <translation>Nada foi gravado: a %1 não deixa este programa criar arquivos, então nada pode ser salvo lá. Peça que a pasta passe a permitir gravação, ou inicie o programa com uma biblioteca numa pasta que aceite alterações.</translation>
    </message>
</context>
<context>
    <name>LockNote</name>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>%1 (process %2 on the computer &quot;%3&quot;)</source>
        <translation>%1 (processo %2 no computador “%3”)</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>um programa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Praticar</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoavaliação</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Make CHEM Files</source>
        <translation>Criar arquivos CHEM</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitários</translation>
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
        <translation>Não há “%1” na pasta da biblioteca %2. “Criar Master 2” o monta a partir dos cinco arquivos de lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds fewer than 13 fields or cannot be read</source>
        <translation>“%1” tem menos de 13 campos ou não pode ser lido</translation>
    </message>
    <message>
        <source>no record file &quot;%1&quot;</source>
        <translation>não há arquivo de equação “%1”</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot;: %3</source>
        <translation>linha %1 “%2”: %3</translation>
    </message>
    <message>
        <source>%1 of the %2 lines of &quot;%3&quot; name no complete equation record</source>
        <translation>%1 das %2 linhas de “%3” não indicam nenhuma equação completa</translation>
    </message>
    <message>
        <source>; the first %1 are</source>
        <translation>; as %1 primeiras são</translation>
    </message>
    <message>
        <source>
A line of hyphens is a separator that &quot;Make Master&quot; writes; &quot;Make Master 2&quot; writes the list without them.</source>
        <translation>
Uma linha de hifens é um separador que “Criar Master” escreve; “Criar Master 2” escreve a lista sem eles.</translation>
    </message>
</context>
<context>
    <name>NamesFileOperations</name>
    <message>
        <source>The names file &quot;%1&quot; in %2 has an odd number of lines, so its last line &quot;%3&quot; has no partner. Each symbol needs its chemical name on the next line. Nothing was changed.</source>
        <translation>O arquivo de nomes “%1” em %2 tem um número ímpar de linhas, então sua última linha “%3” não tem par. Cada símbolo precisa do seu nome na linha seguinte. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>PercentChart</name>
    <message>
        <source>Percent of your tests, oldest first</source>
        <translation>Porcentagem dos seus testes, do mais antigo ao mais recente</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>You must select a problem.</source>
        <translation>Primeiro você precisa escolher um problema.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Sua solução está correta.</translation>
    </message>
    <message>
        <source>Check your coefficients, there is a mistake.</source>
        <translation>Confira seus coeficientes, há um erro.</translation>
    </message>
    <message>
        <source>1 hint so far</source>
        <translation>1 dica até agora</translation>
    </message>
    <message>
        <source>%1 hints so far</source>
        <translation>%1 dicas até agora</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice  Module</source>
        <translation>Módulo de prática</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Practice Session</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Mostrar problema</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Ver resposta</translation>
    </message>
    <message>
        <source>Equation Type</source>
        <translation>Tipo de equação</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>The next step for the numbers in the boxes (Alt+H)</source>
        <translation>O próximo passo para os números das caixas (Alt+D)</translation>
    </message>
</context>
<context>
    <name>PrintedLists</name>
    <message>
        <source>Print Equations</source>
        <translation>Imprimir equações</translation>
    </message>
    <message>
        <source>The master list &quot;master.txt&quot; is missing from the library folder %1 or cannot be read, so nothing was printed. Build it with &quot;Make Master&quot; and print the equations again.</source>
        <translation>A lista mestra “master.txt” falta na pasta da biblioteca %1 ou não pode ser lida, então nada foi impresso. Crie-a com “Criar Master” e imprima as equações de novo.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> Nada foi impresso.</translation>
    </message>
    <message>
        <source>Your are about to print the equations 

</source>
        <translation>Você vai imprimir as equações 

</translation>
    </message>
    <message>
        <source>

Do you really want to print </source>
        <translation>

Quer mesmo imprimir? </translation>
    </message>
    <message>
        <source>Is the printer on</source>
        <translation>A impressora está ligada?</translation>
    </message>
    <message>
        <source>Turn the printer on</source>
        <translation>Ligue a impressora</translation>
    </message>
</context>
<context>
    <name>PrintoutDelivery</name>
    <message>
        <source>No printer is installed on this computer, so nothing can be printed.

Do you want to save the printout as a PDF file instead?</source>
        <translation>Não há impressora instalada neste computador, então nada pode ser impresso.

Quer salvar a impressão como arquivo PDF?</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Page %1 of the %2 could not be printed: the printer reported an error. Check the printer and print again.</source>
        <translation>A página %1 de %2 não pôde ser impressa: a impressora informou um erro. Verifique a impressora e imprima de novo.</translation>
    </message>
    <message>
        <source>Save the printout as a PDF file</source>
        <translation>Salvar a impressão como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2). Choose another folder or name and save again.</source>
        <translation>O arquivo PDF %1 não pôde ser gravado (%2). Escolha outra pasta ou outro nome e salve de novo.</translation>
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
        <translation>2. Equações químicas – Ohio State University</translation>
    </message>
    <message>
        <source>3.Oxidation - Reduction</source>
        <translation>3. Oxidação-redução</translation>
    </message>
    <message>
        <source>4.On Line Balancing of Equations</source>
        <translation>4. Balanceamento de equações on-line</translation>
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
        <translation>Ainda não há nenhum teste concluído de %1.</translation>
    </message>
    <message>
        <source>The tests of %1, the newest last.</source>
        <translation>Os testes de %1, o mais recente por último.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the record hold no test and are left out.</source>
        <translation>
            <numerusform>%n linha do registro não contém nenhum teste e foi deixada de fora.</numerusform>
            <numerusform>%n linhas do registro não contêm nenhum teste e foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your tests</source>
        <translation>Seus testes</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Wrong questions</source>
        <translation>Perguntas erradas</translation>
    </message>
</context>
<context>
    <name>ResultsRecord</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>a pasta %1 não pôde ser criada</translation>
    </message>
    <message>
        <source>the folder %1 is not there or cannot be reached</source>
        <translation>a pasta %1 não existe ou não pode ser acessada</translation>
    </message>
    <message>
        <source>Your record of tests %1 cannot be read: %2</source>
        <translation>Seu registro de testes %1 não pode ser lido: %2</translation>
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
        <translation>1. Como exemplo de balanceamento de uma equação química, escolhemos a reação entre o sódio e o cloro que produz cloreto de sódio.</translation>
    </message>
    <message>
        <source>2. The number of each type of atoms on the left side of the equation must equal the sane bynber if each type of atoms on the right side of the equation.</source>
        <translation>2. O número de átomos de cada tipo no lado esquerdo da equação deve ser igual ao do lado direito.</translation>
    </message>
    <message>
        <source>3. The coeficients which will cause this balance are placed in the yellow boxes. See Fig. 1.</source>
        <translation>3. Os coeficientes que produzem esse balanceamento vão nas caixas amarelas. Veja a fig. 1.</translation>
    </message>
    <message>
        <source>4. Lets try the numbers 2,1,1 to balance the equation. See Fig. 2</source>
        <translation>4. Vamos tentar os números 2, 1, 1 para balancear a equação. Veja a fig. 2.</translation>
    </message>
    <message>
        <source>5. Click on the CHECK ANSWER button to see if the equation is balanced. </source>
        <translation>5. Clique em VERIFICAR para ver se a equação está balanceada.</translation>
    </message>
    <message>
        <source>6. We see the equation is not balanced. See Fig. 3.</source>
        <translation>6. Vemos que a equação não está balanceada. Veja a fig. 3.</translation>
    </message>
    <message>
        <source>7. We notice that the sodium atoms on the left do not balance the sodium atom on the right. So lets try chaning the numbers to 2,2,2. See Fig. 4.</source>
        <translation>7. Os átomos de sódio à esquerda não equilibram o átomo de sódio à direita. Vamos tentar então 2, 2, 2. Veja a fig. 4.</translation>
    </message>
    <message>
        <source>8. There are too many chlorine atoms on the left, so lets change the combination to 2,1,2 See Figure 5.</source>
        <translation>8. Há átomos de cloro demais à esquerda; vamos mudar para 2, 1, 2. Veja a fig. 5.</translation>
    </message>
    <message>
        <source>9. We can see the final answer by click the SHOW ANSWER button. See Figure 6.</source>
        <translation>9. Com VER RESPOSTA vemos a resposta final. Veja a fig. 6.</translation>
    </message>
    <message>
        <source>10. You will notice in the final answer the 1 does not appear in front of the chlorine atoms. It is understood to be there, so we don&apos;t write it down</source>
        <translation>10. Na resposta final o 1 não aparece antes do cloro: ele fica subentendido, por isso não o escrevemos.</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Sample  Equation</source>
        <translation>Equação de exemplo</translation>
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
        <translation>As listas não contêm equações, então não há nada para testar. Acrescente equações à biblioteca e clique de novo em Começar.</translation>
    </message>
    <message>
        <source>Question %1 of the test cannot be shown: its equation file &quot;%2&quot; is missing from the library folder %3.</source>
        <translation>A pergunta %1 do teste não pode ser mostrada: seu arquivo de equação “%2” falta na pasta da biblioteca %3.</translation>
    </message>
    <message>
        <source> The test has been stopped; click Start to begin a new one.</source>
        <translation> O teste foi interrompido; clique em Começar para iniciar outro.</translation>
    </message>
    <message>
        <source>No type of equation is ticked, so there is nothing to test. Tick at least one type and click Start again.</source>
        <translation>Nenhum tipo de equação está marcado, então não há nada para testar. Marque pelo menos um tipo e clique de novo em Começar.</translation>
    </message>
    <message>
        <source>The ticked types (%1) hold no equations, so there is nothing to test. Tick a type that has equations and click Start again.</source>
        <translation>Os tipos marcados (%1) não contêm equações, então não há nada para testar. Marque um tipo que tenha equações e clique de novo em Começar.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Testing Module</source>
        <translation>Autoavaliação</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Self Evaluation</source>
        <translation>Autoavaliação</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Mostrar problema</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Ver resposta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Por quê?</translation>
    </message>
    <message>
        <source>Number ofTest Question</source>
        <translation>Número de perguntas</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No. Question</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>% acertos</translation>
    </message>
    <message>
        <source>The test is over.</source>
        <translation>O teste terminou.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Sua solução está correta.</translation>
    </message>
    <message>
        <source>There is a mistake.</source>
        <translation>Há um erro.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Types of equation</source>
        <translation>Tipos de equação</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>your own record in %1 (%2)</source>
        <translation>seu próprio registro em %1 (%2)</translation>
    </message>
    <message>
        <source>the class&apos;s record in %1 (%2)</source>
        <translation>o registro da turma em %1 (%2)</translation>
    </message>
    <message>
        <source>This test could not be added to %1. The test itself counts and its summary is on screen: print it, or save it as a PDF, to keep it.</source>
        <translation>Não foi possível gravar este teste em: %1. O teste conta mesmo assim e o resumo está na tela: imprima-o ou salve-o como PDF para guardá-lo.</translation>
    </message>
    <message>
        <source> or to </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Set by your teacher for this computer</source>
        <translation>Definido pelo seu professor para este computador</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Test summary</source>
        <translation>Resumo do teste</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Perguntas do teste</translation>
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
        <translation>Resumo da autoavaliação</translation>
    </message>
    <message>
        <source>Self Test summary %1</source>
        <translation>Resumo autoavaliação %1</translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento.</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>Date and time: %1</source>
        <translation>Data e hora: %1</translation>
    </message>
    <message>
        <source>Name: %1    Computer: %2</source>
        <translation>Nome: %1    Computador: %2</translation>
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
        <translation>Perguntas: %1    Certas: %2    Erradas: %3    Porcentagem: %4</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Equação</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Por quê?</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certa</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errada</translation>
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
        <translation>contém uma quebra de linha, e uma caixa dá uma linha de um arquivo da biblioteca. Digite o texto numa só linha.</translation>
    </message>
    <message>
        <source>holds a tab, which the library&apos;s files cannot keep. Type a blank instead.</source>
        <translation>contém uma tabulação, que os arquivos da biblioteca não podem guardar. Digite um espaço no lugar.</translation>
    </message>
    <message>
        <source>holds the invisible control character %1, which the library&apos;s files cannot keep. Clear the box and type its text again.</source>
        <translation>contém o caractere de controle invisível %1, que os arquivos da biblioteca não podem guardar. Limpe a caixa e digite o texto de novo.</translation>
    </message>
    <message>
        <source>holds a comma, and the library&apos;s files end a field at every comma. Leave the comma out; write a name without one, such as &quot;ethylene dibromide&quot; for 1,2-dibromoethane.</source>
        <translation>contém uma vírgula, e os arquivos da biblioteca terminam um campo em cada vírgula. Tire a vírgula; escreva um nome sem ela, como “dibrometo de etileno” para o 1,2-dibromoetano.</translation>
    </message>
    <message>
        <source>holds a double quote (&quot;), which the library&apos;s files read as the edge of a field. Type a single quote (&apos;) instead.</source>
        <translation>contém aspas duplas (&quot;), que os arquivos da biblioteca leem como o limite de um campo. Digite uma aspa simples (&apos;) no lugar.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; (%2), which the library&apos;s files cannot keep: they hold only the letters and signs of Western European text (Windows-1252). Write it with those, or leave it out.</source>
        <translation>contém “%1” (%2), que os arquivos da biblioteca não podem guardar: eles só aceitam as letras e sinais dos textos da Europa Ocidental (Windows-1252). Escreva com eles ou tire-o.</translation>
    </message>
</context>
<context>
    <name>UtilitySession</name>
    <message>
        <source>There is no &quot;%1&quot; in the data folder %2, so no backup was made. &quot;File Info&quot; adds pairs to that file.</source>
        <translation>Não há “%1” na pasta de dados %2, então nenhum backup foi feito. “Incluir” acrescenta pares a esse arquivo.</translation>
    </message>
    <message>
        <source>File copies</source>
        <translation>Arquivo copiado</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2, so &quot;%3&quot; was left as it was. &quot;Make Name BAK&quot; writes its backup into the data folder %4: copy it from there into the library folder to restore it.</source>
        <translation>Não há “%1” na pasta da biblioteca %2, então “%3” ficou como estava. “Copiar nomes” grava seu backup na pasta de dados %4: copie-o de lá para a pasta da biblioteca para restaurá-lo.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; in the library folder %2 is empty, so &quot;%3&quot; was left as it was.</source>
        <translation>O backup “%1” na pasta da biblioteca %2 está vazio, então “%3” ficou como estava.</translation>
    </message>
    <message>
        <source>File restored</source>
        <translation>Arquivo restaurado</translation>
    </message>
    <message>
        <source>The Symbol box</source>
        <translation>A caixa Símbolo</translation>
    </message>
    <message>
        <source>The Name box</source>
        <translation>A caixa Nome</translation>
    </message>
    <message>
        <source>Input the information</source>
        <translation>Digite as informações</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2 yet. &quot;Sort Name  File&quot; with &quot;Symbol&quot; chosen writes it.</source>
        <translation>Ainda não há “%1” na pasta da biblioteca %2. “Ordenar” com “Símbolo” escolhido o grava.</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>feito 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>fim da busca</translation>
    </message>
    <message>
        <source>finished search **&quot;</source>
        <translation>busca concluída</translation>
    </message>
    <message>
        <source>Check file name</source>
        <translation>Confira o nome do arquivo</translation>
    </message>
</context>
<context>
    <name>UtilityWindow</name>
    <message>
        <source>Utility Module</source>
        <translation>Utilitários</translation>
    </message>
    <message>
        <source>Backup/Restore Files</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Make Name BAK</source>
        <translation>Copiar nomes</translation>
    </message>
    <message>
        <source>Restore Name BAK</source>
        <translation>Restaurar nomes</translation>
    </message>
    <message>
        <source>Printer test</source>
        <translation>Teste da impressora</translation>
    </message>
    <message>
        <source>Add To File: names.txt</source>
        <translation>Incluir em names.txt</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Criar Master</translation>
    </message>
    <message>
        <source>Make Master 2</source>
        <translation>Criar Master 2</translation>
    </message>
    <message>
        <source>Check File Existance</source>
        <translation>Verificar arquivos</translation>
    </message>
    <message>
        <source>Sort Name File</source>
        <translation>Ordenar nomes</translation>
    </message>
    <message>
        <source>Sort Name  File</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Find Duplicates In Name File</source>
        <translation>Procurar duplicados</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Procurar duplicados</translation>
    </message>
    <message>
        <source>One or Two Items</source>
        <translation>Um ou dois campos</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>View File 1 Item</source>
        <translation>Arquivo: 1 campo</translation>
    </message>
    <message>
        <source>View File 2 Items</source>
        <translation>Arquivo: 2 campos</translation>
    </message>
    <message>
        <source>Check Symbols</source>
        <translation>Verificar símbolos</translation>
    </message>
    <message>
        <source>Sort/duplicates/symbol</source>
        <translation>Ordenar/duplicados/símbolos</translation>
    </message>
    <message>
        <source>Print Equations</source>
        <translation>Imprimir equações</translation>
    </message>
    <message>
        <source>Print Chemical Names</source>
        <translation>Imprimir nomes</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
</context>
</TS>
