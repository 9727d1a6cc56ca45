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
        <translation>Este programa é licenciado apenas ao seu proprietário e não pode ser copiado nem distribuído sem a permissão por escrito de %1.</translation>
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
    <name>ChildWindow</name>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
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
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Escolha a equação</translation>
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
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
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
        <translation>Taxa (%)</translation>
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
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento.</translation>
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
