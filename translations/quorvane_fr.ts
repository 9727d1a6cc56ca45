<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1
%2
%3
Telephone %4</source>
        <translation>%1
%2
%3
Téléphone %4</translation>
    </message>
    <message>
        <source>This program is licensed to its owner only and may not be copied or distributed without the written permission of %1.</source>
        <translation>Ce programme est concédé sous licence à son seul propriétaire ; il ne peut être copié ni diffusé sans l’autorisation écrite de %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
</context>
<context>
    <name>BalanceSheet</name>
    <message>
        <source>Balance sheet</source>
        <translation>Bilan des atomes</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Show balance sheet</source>
        <translation>Afficher le bilan</translation>
    </message>
    <message>
        <source>Hide balance sheet</source>
        <translation>Masquer le bilan</translation>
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
        <translation> et </translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>la charge</translation>
    </message>
    <message>
        <source>Not balanced: %1 is not the same on both sides.</source>
        <translation>Non équilibrée : %1 diffère entre les deux côtés.</translation>
    </message>
    <message>
        <source>Not balanced: %1 are not the same on both sides.</source>
        <translation>Non équilibrée : %1 diffèrent entre les deux côtés.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>nothing typed yet</source>
        <translation>rien de saisi</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>équilibré</translation>
    </message>
    <message>
        <source>not balanced</source>
        <translation>non équilibré</translation>
    </message>
    <message>
        <source>%1: %2 on the left, %3 on the right, %4</source>
        <translation>%1 : %2 à gauche, %3 à droite, %4</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct.</source>
        <translation>Équilibrée, avec les plus petits nombres : juste.</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct. Show Answer gives another correct balance.</source>
        <translation>Équilibrée, avec les plus petits nombres : juste. « Voir la réponse » donne un autre équilibre juste.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: every number divides by %1.</source>
        <translation>Équilibrée, mais pas avec les plus petits nombres : tous se divisent par %1.</translation>
    </message>
    <message>
        <source>Not finished: type a whole number in every box (1 counts too).</source>
        <translation>Pas fini : écrivez un nombre entier dans chaque case (1 compte aussi).</translation>
    </message>
    <message>
        <source>The formulas of this equation cannot be counted.</source>
        <translation>Les formules de cette équation ne peuvent pas être décomptées.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Answer:</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Exercice :</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DirectionsPage</name>
    <message>
        <source>Directions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>1. The Practice module is designed to permit you to select one of five types of equations to explore. Select the type of equation you would like to use. Select an equation from the pull down menu. Click on SHOW PROBLEM. Try to balance the equation by putting numbers in the box before the chemical compounds. If a one is required to balance the equation, you must put that one in the box. </source>
        <translation>1. Le module S’exercer te propose cinq types d’équations. Choisis un type, puis une équation dans la liste déroulante. Clique sur AFFICHER. Équilibre l’équation en écrivant des nombres dans les cases devant les composés. S’il faut un 1 pour l’équilibrer, écris aussi ce 1 dans la case.</translation>
    </message>
    <message>
        <source>2. You can check your answer with the CHECK ANSWER button. </source>
        <translation>2. Le bouton VÉRIFIER contrôle ta réponse.</translation>
    </message>
    <message>
        <source>3. To see the correct answer click the SHOW ANSWER button. You will notice that if a one was required to balance the compound, it does not appear in the answer. However, it is understood to be there.</source>
        <translation>3. Pour voir la bonne réponse, clique sur VOIR LA RÉPONSE. Un 1 nécessaire à l’équilibre n’y apparaît pas : il est sous-entendu.</translation>
    </message>
    <message>
        <source>4. The Self Test module permits you to check on your skill in balancing chemical euqations. You may select as many questions as you like. The problems will appear in random order from the various types of equations.</source>
        <translation>4. L’auto-évaluation te permet de mesurer ton habileté à équilibrer des équations chimiques. Choisis le nombre de questions ; elles viennent au hasard de tous les types d’équations.</translation>
    </message>
    <message>
        <source>5. The Resource module gives links to various place on the web where you can obtain help in balancing chemical euqations, or increasing your knowledge of chemistry.</source>
        <translation>5. La page Ressources donne des liens vers des sites qui aident à équilibrer les équations chimiques ou à approfondir la chimie.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Make Files</source>
        <translation>Créer les fichiers</translation>
    </message>
    <message>
        <source>File In Use:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Select Equation Group</source>
        <translation>Groupe d’équations</translation>
    </message>
    <message>
        <source>Synthesis</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Decomposiition</source>
        <translation>Décomposition</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Ionique</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexe</translation>
    </message>
    <message>
        <source>Show Euqation</source>
        <translation>Voir l’équation</translation>
    </message>
    <message>
        <source>Sort/Missing</source>
        <translation>Trier/Manquants</translation>
    </message>
    <message>
        <source>Equation Options</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>NewEquation</source>
        <translation>Nouvelle équation</translation>
    </message>
    <message>
        <source>Save Equation</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Delete  A File</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Créer Master</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>hydrogen</source>
        <translation>hydrogène</translation>
    </message>
    <message>
        <source>helium</source>
        <translation>hélium</translation>
    </message>
    <message>
        <source>lithium</source>
        <translation>lithium</translation>
    </message>
    <message>
        <source>beryllium</source>
        <translation>béryllium</translation>
    </message>
    <message>
        <source>boron</source>
        <translation>bore</translation>
    </message>
    <message>
        <source>carbon</source>
        <translation>carbone</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>azote</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>oxygène</translation>
    </message>
    <message>
        <source>fluorine</source>
        <translation>fluor</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>néon</translation>
    </message>
    <message>
        <source>sodium</source>
        <translation>sodium</translation>
    </message>
    <message>
        <source>magnesium</source>
        <translation>magnésium</translation>
    </message>
    <message>
        <source>aluminium</source>
        <translation>aluminium</translation>
    </message>
    <message>
        <source>silicon</source>
        <translation>silicium</translation>
    </message>
    <message>
        <source>phosphorus</source>
        <translation>phosphore</translation>
    </message>
    <message>
        <source>sulfur</source>
        <translation>soufre</translation>
    </message>
    <message>
        <source>chlorine</source>
        <translation>chlore</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>argon</translation>
    </message>
    <message>
        <source>potassium</source>
        <translation>potassium</translation>
    </message>
    <message>
        <source>calcium</source>
        <translation>calcium</translation>
    </message>
    <message>
        <source>scandium</source>
        <translation>scandium</translation>
    </message>
    <message>
        <source>titanium</source>
        <translation>titane</translation>
    </message>
    <message>
        <source>vanadium</source>
        <translation>vanadium</translation>
    </message>
    <message>
        <source>chromium</source>
        <translation>chrome</translation>
    </message>
    <message>
        <source>manganese</source>
        <translation>manganèse</translation>
    </message>
    <message>
        <source>iron</source>
        <translation>fer</translation>
    </message>
    <message>
        <source>cobalt</source>
        <translation>cobalt</translation>
    </message>
    <message>
        <source>nickel</source>
        <translation>nickel</translation>
    </message>
    <message>
        <source>copper</source>
        <translation>cuivre</translation>
    </message>
    <message>
        <source>zinc</source>
        <translation>zinc</translation>
    </message>
    <message>
        <source>gallium</source>
        <translation>gallium</translation>
    </message>
    <message>
        <source>germanium</source>
        <translation>germanium</translation>
    </message>
    <message>
        <source>arsenic</source>
        <translation>arsenic</translation>
    </message>
    <message>
        <source>selenium</source>
        <translation>sélénium</translation>
    </message>
    <message>
        <source>bromine</source>
        <translation>brome</translation>
    </message>
    <message>
        <source>krypton</source>
        <translation>krypton</translation>
    </message>
    <message>
        <source>rubidium</source>
        <translation>rubidium</translation>
    </message>
    <message>
        <source>strontium</source>
        <translation>strontium</translation>
    </message>
    <message>
        <source>yttrium</source>
        <translation>yttrium</translation>
    </message>
    <message>
        <source>zirconium</source>
        <translation>zirconium</translation>
    </message>
    <message>
        <source>niobium</source>
        <translation>niobium</translation>
    </message>
    <message>
        <source>molybdenum</source>
        <translation>molybdène</translation>
    </message>
    <message>
        <source>technetium</source>
        <translation>technétium</translation>
    </message>
    <message>
        <source>ruthenium</source>
        <translation>ruthénium</translation>
    </message>
    <message>
        <source>rhodium</source>
        <translation>rhodium</translation>
    </message>
    <message>
        <source>palladium</source>
        <translation>palladium</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>cadmium</source>
        <translation>cadmium</translation>
    </message>
    <message>
        <source>indium</source>
        <translation>indium</translation>
    </message>
    <message>
        <source>tin</source>
        <translation>étain</translation>
    </message>
    <message>
        <source>antimony</source>
        <translation>antimoine</translation>
    </message>
    <message>
        <source>tellurium</source>
        <translation>tellure</translation>
    </message>
    <message>
        <source>iodine</source>
        <translation>iode</translation>
    </message>
    <message>
        <source>xenon</source>
        <translation>xénon</translation>
    </message>
    <message>
        <source>caesium</source>
        <translation>césium</translation>
    </message>
    <message>
        <source>barium</source>
        <translation>baryum</translation>
    </message>
    <message>
        <source>lanthanum</source>
        <translation>lanthane</translation>
    </message>
    <message>
        <source>cerium</source>
        <translation>cérium</translation>
    </message>
    <message>
        <source>praseodymium</source>
        <translation>praséodyme</translation>
    </message>
    <message>
        <source>neodymium</source>
        <translation>néodyme</translation>
    </message>
    <message>
        <source>promethium</source>
        <translation>prométhium</translation>
    </message>
    <message>
        <source>samarium</source>
        <translation>samarium</translation>
    </message>
    <message>
        <source>europium</source>
        <translation>europium</translation>
    </message>
    <message>
        <source>gadolinium</source>
        <translation>gadolinium</translation>
    </message>
    <message>
        <source>terbium</source>
        <translation>terbium</translation>
    </message>
    <message>
        <source>dysprosium</source>
        <translation>dysprosium</translation>
    </message>
    <message>
        <source>holmium</source>
        <translation>holmium</translation>
    </message>
    <message>
        <source>erbium</source>
        <translation>erbium</translation>
    </message>
    <message>
        <source>thulium</source>
        <translation>thulium</translation>
    </message>
    <message>
        <source>ytterbium</source>
        <translation>ytterbium</translation>
    </message>
    <message>
        <source>lutetium</source>
        <translation>lutécium</translation>
    </message>
    <message>
        <source>hafnium</source>
        <translation>hafnium</translation>
    </message>
    <message>
        <source>tantalum</source>
        <translation>tantale</translation>
    </message>
    <message>
        <source>tungsten</source>
        <translation>tungstène</translation>
    </message>
    <message>
        <source>rhenium</source>
        <translation>rhénium</translation>
    </message>
    <message>
        <source>osmium</source>
        <translation>osmium</translation>
    </message>
    <message>
        <source>iridium</source>
        <translation>iridium</translation>
    </message>
    <message>
        <source>platinum</source>
        <translation>platine</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>mercury</source>
        <translation>mercure</translation>
    </message>
    <message>
        <source>thallium</source>
        <translation>thallium</translation>
    </message>
    <message>
        <source>lead</source>
        <translation>plomb</translation>
    </message>
    <message>
        <source>bismuth</source>
        <translation>bismuth</translation>
    </message>
    <message>
        <source>polonium</source>
        <translation>polonium</translation>
    </message>
    <message>
        <source>astatine</source>
        <translation>astate</translation>
    </message>
    <message>
        <source>radon</source>
        <translation>radon</translation>
    </message>
    <message>
        <source>francium</source>
        <translation>francium</translation>
    </message>
    <message>
        <source>radium</source>
        <translation>radium</translation>
    </message>
    <message>
        <source>actinium</source>
        <translation>actinium</translation>
    </message>
    <message>
        <source>thorium</source>
        <translation>thorium</translation>
    </message>
    <message>
        <source>protactinium</source>
        <translation>protactinium</translation>
    </message>
    <message>
        <source>uranium</source>
        <translation>uranium</translation>
    </message>
    <message>
        <source>neptunium</source>
        <translation>neptunium</translation>
    </message>
    <message>
        <source>plutonium</source>
        <translation>plutonium</translation>
    </message>
    <message>
        <source>americium</source>
        <translation>américium</translation>
    </message>
    <message>
        <source>curium</source>
        <translation>curium</translation>
    </message>
    <message>
        <source>berkelium</source>
        <translation>berkélium</translation>
    </message>
    <message>
        <source>californium</source>
        <translation>californium</translation>
    </message>
    <message>
        <source>einsteinium</source>
        <translation>einsteinium</translation>
    </message>
    <message>
        <source>fermium</source>
        <translation>fermium</translation>
    </message>
    <message>
        <source>mendelevium</source>
        <translation>mendélévium</translation>
    </message>
    <message>
        <source>nobelium</source>
        <translation>nobélium</translation>
    </message>
    <message>
        <source>lawrencium</source>
        <translation>lawrencium</translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation>rutherfordium</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>dubnium</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>seaborgium</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>bohrium</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>hassium</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitnérium</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmstadtium</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>roentgenium</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>copernicium</translation>
    </message>
    <message>
        <source>nihonium</source>
        <translation>nihonium</translation>
    </message>
    <message>
        <source>flerovium</source>
        <translation>flérovium</translation>
    </message>
    <message>
        <source>moscovium</source>
        <translation>moscovium</translation>
    </message>
    <message>
        <source>livermorium</source>
        <translation>livermorium</translation>
    </message>
    <message>
        <source>tennessine</source>
        <translation>tennesse</translation>
    </message>
    <message>
        <source>oganesson</source>
        <translation>oganesson</translation>
    </message>
</context>
<context>
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Choisir l’équation</translation>
    </message>
</context>
<context>
    <name>EquationType</name>
    <message>
        <source>Synthesis</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Décomposition</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Ionique</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexe</translation>
    </message>
</context>
<context>
    <name>FigureViewer</name>
    <message>
        <source>Sample Problem Figures</source>
        <translation>Figures de l’exemple</translation>
    </message>
    <message>
        <source>%1 is missing: %2 is not in %3. Put the sample figures back beside the program.</source>
        <translation>%1 manque : %2 n’est pas dans %3. Remettez les figures de l’exemple à côté du programme.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2 in %3 is not a picture that can be read.</source>
        <translation>%1 ne peut pas être affichée : %2 dans %3 n’est pas une image lisible.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help - General Information</source>
        <translation>Aide – Informations générales</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Autres logiciels :</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Ce programme a été conçu par %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Adressez vos questions à :</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Auto-évaluation</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Make CHEM Files</source>
        <translation>Créer les fichiers CHEM</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>You must select a problem.</source>
        <translation>Tu dois d’abord choisir un exercice.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Ta réponse est juste.</translation>
    </message>
    <message>
        <source>Check your coefficients, there is a mistake.</source>
        <translation>Vérifie tes coefficients, il y a une erreur.</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice  Module</source>
        <translation>Module S’exercer</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Practice Session</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Voir la réponse</translation>
    </message>
    <message>
        <source>Equation Type</source>
        <translation>Type d’équation</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>ResourcesPage</name>
    <message>
        <source>Resource Module</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>1.Quorvane</source>
        <translation>1. Quorvane</translation>
    </message>
    <message>
        <source>2.Chemical Equations--Ohio State University</source>
        <translation>2. Équations chimiques – Ohio State University</translation>
    </message>
    <message>
        <source>3.Oxidation - Reduction</source>
        <translation>3. Oxydoréduction</translation>
    </message>
    <message>
        <source>4.On Line Balancing of Equations</source>
        <translation>4. Équilibrer des équations en ligne</translation>
    </message>
</context>
<context>
    <name>SampleFigure</name>
    <message>
        <source>Figure %1</source>
        <translation>Figure %1</translation>
    </message>
</context>
<context>
    <name>SampleProblemWindow</name>
    <message>
        <source>1. As an example of how to balance a chemical equation, we have chosen the reaction between sodium and chlorine to produce sodium chloride.</source>
        <translation>1. Pour montrer comment équilibrer une équation chimique, nous avons choisi la réaction du sodium avec le chlore qui donne du chlorure de sodium.</translation>
    </message>
    <message>
        <source>2. The number of each type of atoms on the left side of the equation must equal the sane bynber if each type of atoms on the right side of the equation.</source>
        <translation>2. Pour chaque sorte d’atome, le nombre d’atomes à gauche de l’équation doit être égal au nombre d’atomes à droite.</translation>
    </message>
    <message>
        <source>3. The coeficients which will cause this balance are placed in the yellow boxes. See Fig. 1.</source>
        <translation>3. Les coefficients qui réalisent cet équilibre se placent dans les cases jaunes. Voir fig. 1.</translation>
    </message>
    <message>
        <source>4. Lets try the numbers 2,1,1 to balance the equation. See Fig. 2</source>
        <translation>4. Essayons les nombres 2, 1, 1 pour équilibrer l’équation. Voir fig. 2.</translation>
    </message>
    <message>
        <source>5. Click on the CHECK ANSWER button to see if the equation is balanced. </source>
        <translation>5. Clique sur VÉRIFIER pour savoir si l’équation est équilibrée.</translation>
    </message>
    <message>
        <source>6. We see the equation is not balanced. See Fig. 3.</source>
        <translation>6. L’équation n’est pas équilibrée. Voir fig. 3.</translation>
    </message>
    <message>
        <source>7. We notice that the sodium atoms on the left do not balance the sodium atom on the right. So lets try chaning the numbers to 2,2,2. See Fig. 4.</source>
        <translation>7. Les atomes de sodium à gauche n’équilibrent pas l’atome de sodium à droite. Essayons donc 2, 2, 2. Voir fig. 4.</translation>
    </message>
    <message>
        <source>8. There are too many chlorine atoms on the left, so lets change the combination to 2,1,2 See Figure 5.</source>
        <translation>8. Il y a trop d’atomes de chlore à gauche ; passons donc à 2, 1, 2. Voir fig. 5.</translation>
    </message>
    <message>
        <source>9. We can see the final answer by click the SHOW ANSWER button. See Figure 6.</source>
        <translation>9. VOIR LA RÉPONSE affiche la réponse finale. Voir fig. 6.</translation>
    </message>
    <message>
        <source>10. You will notice in the final answer the 1 does not appear in front of the chlorine atoms. It is understood to be there, so we don&apos;t write it down</source>
        <translation>10. Dans la réponse finale, le 1 n’apparaît pas devant le chlore : il est sous-entendu, on ne l’écrit donc pas.</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Sample  Equation</source>
        <translation>Équation exemple</translation>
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
        <translation>Auto-évaluation</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Self Evaluation</source>
        <translation>Auto-évaluation</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Voir la réponse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Pourquoi ?</translation>
    </message>
    <message>
        <source>Number ofTest Question</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>No. Question</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcent</translation>
    </message>
    <message>
        <source>The test is over.</source>
        <translation>Le test est terminé.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Ta réponse est juste.</translation>
    </message>
    <message>
        <source>There is a mistake.</source>
        <translation>Il y a une erreur.</translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
    </message>
</context>
<context>
    <name>UtilityWindow</name>
    <message>
        <source>Utility Module</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Backup/Restore Files</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Make Name BAK</source>
        <translation>Sauvegarder noms</translation>
    </message>
    <message>
        <source>Restore Name BAK</source>
        <translation>Restaurer noms</translation>
    </message>
    <message>
        <source>Printer test</source>
        <translation>Test imprimante</translation>
    </message>
    <message>
        <source>Add To File: names.txt</source>
        <translation>Ajouter à names.txt</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Créer Master</translation>
    </message>
    <message>
        <source>Make Master 2</source>
        <translation>Créer Master 2</translation>
    </message>
    <message>
        <source>Check File Existance</source>
        <translation>Vérifier les fichiers</translation>
    </message>
    <message>
        <source>Sort Name File</source>
        <translation>Trier les noms</translation>
    </message>
    <message>
        <source>Sort Name  File</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Find Duplicates In Name File</source>
        <translation>Chercher les doublons</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>One or Two Items</source>
        <translation>Un ou deux champs</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>View File 1 Item</source>
        <translation>Fichier : 1 champ</translation>
    </message>
    <message>
        <source>View File 2 Items</source>
        <translation>Fichier : 2 champs</translation>
    </message>
    <message>
        <source>Check Symbols</source>
        <translation>Vérifier symboles</translation>
    </message>
    <message>
        <source>Sort/duplicates/symbol</source>
        <translation>Trier/doublons/symboles</translation>
    </message>
    <message>
        <source>Print Equations</source>
        <translation>Imprimer équations</translation>
    </message>
    <message>
        <source>Print Chemical Names</source>
        <translation>Imprimer les noms</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
</TS>
