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
        <translation>Licence réservée à son propriétaire ; copie ou diffusion interdite sans l’accord écrit de %1.</translation>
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
    <name>BalanceBars</name>
    <message>
        <source>Balance bars</source>
        <translation>Bilan en barres</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
</context>
<context>
    <name>BalanceHint</name>
    <message>
        <source>%1 atom</source>
        <translation>%1 atome</translation>
    </message>
    <message>
        <source>%1 atoms</source>
        <translation>%1 atomes</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>its %1 stands in just one compound on each side</source>
        <translation>son %1 ne figure que dans un composé de chaque côté</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electron.</source>
        <translation> Chaque %1 qui devient %2 cède %3 électron.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electrons.</source>
        <translation> Chaque %1 qui devient %2 cède %3 électrons.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electron.</source>
        <translation> Chaque %1 qui devient %2 gagne %3 électron.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electrons.</source>
        <translation> Chaque %1 qui devient %2 gagne %3 électrons.</translation>
    </message>
    <message>
        <source>Put %1 in front of %2</source>
        <translation>Écris %1 devant %2</translation>
    </message>
    <message>
        <source>Change the %1 in front of %2 to %3</source>
        <translation>Remplace le %1 devant %2 par %3</translation>
    </message>
    <message>
        <source>Put %1 in front of %2 in place of “%3”</source>
        <translation>Écris %1 devant %2 à la place de « %3 »</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>: %1.</source>
        <translation> : %1.</translation>
    </message>
    <message>
        <source> A fraction is fine for now; you will clear it at the end.</source>
        <translation> Une fraction convient pour l’instant ; tu l’élimineras à la fin.</translation>
    </message>
    <message>
        <source>it has the most atoms</source>
        <translation>il a le plus d’atomes</translation>
    </message>
    <message>
        <source>These numbers do not fit one balance yet, so start again. </source>
        <translation>Ces nombres ne correspondent encore à aucun équilibre : recommence. </translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Commence par %1.</translation>
    </message>
    <message>
        <source>Start with %1: %2.</source>
        <translation>Commence par %1 : %2.</translation>
    </message>
    <message>
        <source> Give it a %1 and work out the other numbers from it.</source>
        <translation> Donne-lui un %1 et déduis-en les autres nombres.</translation>
    </message>
    <message>
        <source>“%1” cannot be a coefficient: they go from 1 to 999.</source>
        <translation>« %1 » ne peut pas être un coefficient : ils vont de 1 à 999.</translation>
    </message>
    <message>
        <source>%1 The box in front of %2 needs a number.</source>
        <translation>%1 La case devant %2 attend un nombre.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>the left has %1 and the right has %2 so far</source>
        <translation>pour l’instant, %1 à gauche et %2 à droite</translation>
    </message>
    <message>
        <source>leaving out your %3 in front of %4, the left has %1 and the right has %2</source>
        <translation>sans ton %3 devant %4, %1 à gauche et %2 à droite</translation>
    </message>
    <message>
        <source>%1 comes last, as %2 is %3 on its own: %4. Each %5 has %6.</source>
        <translation>%1 vient en dernier, car %2 est l’élément %3 seul : %4. Chaque unité %5 compte %6.</translation>
    </message>
    <message>
        <source>Look at %1: %2. Each %3 %4 has %5 of %1.</source>
        <translation>Regarde l’élément %1 : %2. Chaque unité %3 %4 compte %5 (%1).</translation>
    </message>
    <message>
        <source>then %1 is %2 on both sides</source>
        <translation>alors %1 vaut %2 des deux côtés</translation>
    </message>
    <message>
        <source>%1 alone cannot decide this number, so look at the charge: the left has %2 and the right has %3 so far. Each %4 %5 brings %6.</source>
        <translation>%1 seul ne peut pas fixer ce nombre ; regarde donc la charge : pour l’instant, %2 à gauche et %3 à droite. Chaque unité %4 %5 apporte %6.</translation>
    </message>
    <message>
        <source>then the charge is %1 on both sides</source>
        <translation>alors la charge vaut %1 des deux côtés</translation>
    </message>
    <message>
        <source>every element</source>
        <translation>chaque élément</translation>
    </message>
    <message>
        <source>%1 stands in %2, which both still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 figure dans %2, qui attendent tous deux un nombre ; %3 seul ne peut donc pas les fixer.</translation>
    </message>
    <message>
        <source>%1 stands in %2, which all still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 figure dans %2, qui attendent tous un nombre ; %3 seul ne peut donc pas les fixer.</translation>
    </message>
    <message>
        <source> The charge decides: the left has %1 and the right has %2 so far.</source>
        <translation> La charge décide : pour l’instant, %1 à gauche et %2 à droite.</translation>
    </message>
    <message>
        <source> Begin with %1; the others follow from it.</source>
        <translation> Commence par %1 ; les autres en découlent.</translation>
    </message>
    <message>
        <source>Multiply every number by %1: %2.</source>
        <translation>Multiplie chaque nombre par %1 : %2.</translation>
    </message>
    <message>
        <source>Divide every number by %1: %2.</source>
        <translation>Divise chaque nombre par %1 : %2.</translation>
    </message>
    <message>
        <source>There is no hint for this equation: the numbers the library keeps for it do not balance it. Show Answer gives them.</source>
        <translation>Pas d’indice pour cette équation : les nombres que la bibliothèque garde pour elle ne l’équilibrent pas. « Voir la réponse » les donne.</translation>
    </message>
</context>
<context>
    <name>BalanceMolecules</name>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Balance molecules</source>
        <translation>Bilan en molécules</translation>
    </message>
    <message>
        <source>charge %1%2</source>
        <translation>charge %1%2</translation>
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
    <message>
        <source>Show the counts as</source>
        <translation>Afficher le décompte en</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Molecules</source>
        <translation>Molécules</translation>
    </message>
    <message>
        <source>Enter or a double click opens a larger view</source>
        <translation>Entrée ou un double clic ouvre une vue agrandie</translation>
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
        <translation>Non équilibrée : %1 diffère d’un côté à l’autre.</translation>
    </message>
    <message>
        <source>Not balanced: %1 are not the same on both sides.</source>
        <translation>Non équilibrée : %1 diffèrent d’un côté à l’autre.</translation>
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
    <message>
        <source>Not finished: the largest coefficient a box takes is %1.</source>
        <translation>Pas fini : le plus grand coefficient qu’une case accepte est %1.</translation>
    </message>
    <message>
        <source>Not finished: a coefficient is at least 1.</source>
        <translation>Pas fini : un coefficient vaut au moins 1.</translation>
    </message>
    <message>
        <source>Balanced with a fraction: multiply every number by %1 to make them whole.</source>
        <translation>Équilibrée avec une fraction : multiplie chaque nombre par %1 pour qu’ils soient entiers.</translation>
    </message>
    <message>
        <source>%1 counts as %2.</source>
        <translation>%1 compte pour %2.</translation>
    </message>
    <message>
        <source>%1 is no number.</source>
        <translation>%1 n’est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is too fine a part to count: write a third as 1/3, a half as 0.5.</source>
        <translation>%1 est une part trop fine : écris un tiers 1/3, une demie 0.5.</translation>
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
    <name>ChangeJournal</name>
    <message>
        <source>The undo note &quot;%1&quot; in %2 should put back a save that was broken off, but %3.</source>
        <translation>La note d’annulation « %1 » dans %2 devrait rétablir un enregistrement interrompu, mais %3.</translation>
    </message>
    <message>
        <source>%1 It was set aside as &quot;%2&quot; and nothing was put back or written. Check the names file, the inventory and the lists by hand, then try again.</source>
        <translation>%1 Elle a été mise de côté sous le nom « %2 » ; rien n’a été rétabli ni écrit. Vérifiez à la main le fichier des noms, l’inventaire et les listes, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside (%2), so nothing was written. Move it out of the folder or delete it, then try again.</source>
        <translation>%1 Elle n’a pas pu être mise de côté (%2) ; rien n’a donc été écrit. Déplacez-la hors du dossier ou supprimez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>The files of this change (%1) together hold more than the undo note &quot;%2&quot; in %3 can keep (%4 files, %5 MB).</source>
        <translation>Les fichiers de cette modification (%1) contiennent ensemble plus que ce que la note d’annulation « %2 » dans %3 peut garder (%4 fichiers, %5 Mo).</translation>
    </message>
    <message>
        <source>it holds %1 MB, more than any note of a save (at most %2 MB)</source>
        <translation>elle fait %1 Mo, plus qu’aucune note d’enregistrement (%2 Mo au plus)</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>elle est illisible</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is no file of the folder</source>
        <translation>elle cite « %1 », qui n’est pas un fichier du dossier</translation>
    </message>
    <message>
        <source>A save that was broken off earlier could not be put back from its undo note &quot;%1&quot; in %2: %3 Nothing else was written; the program tries again at the next change.</source>
        <translation>Un enregistrement interrompu plus tôt n’a pas pu être rétabli depuis sa note d’annulation « %1 » dans %2 : %3 Rien d’autre n’a été écrit ; le programme réessaiera à la prochaine modification.</translation>
    </message>
    <message>
        <source>Every file of a save that was broken off was put back, but its undo note could not be removed: %1 Until it is, the program puts the same files back before each change.</source>
        <translation>Tous les fichiers d’un enregistrement interrompu ont été rétablis, mais sa note d’annulation n’a pas pu être supprimée : %1 Tant qu’elle existe, le programme rétablit les mêmes fichiers avant chaque modification.</translation>
    </message>
</context>
<context>
    <name>ChemicalFormula</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand at character %2</source>
        <translation>« %1 » ne peut pas figurer au caractère %2</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; is not a formula: %2.</source>
        <translation>Le symbole « %1 » n’est pas une formule : %2.</translation>
    </message>
    <message>
        <source>the count &quot;%1&quot; at character %2 is not written so (counts run from 2 to 999)</source>
        <translation>l’indice « %1 » au caractère %2 ne s’écrit pas ainsi (les indices vont de 2 à 999)</translation>
    </message>
    <message>
        <source>it begins with a number; the coefficient belongs in its own line</source>
        <translation>il commence par un nombre ; le coefficient a sa propre ligne</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 is no element</source>
        <translation>« %1 » au caractère %2 n’est pas un élément</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 opens more than %3 groups inside one another</source>
        <translation>le « %1 » au caractère %2 ouvre plus de %3 groupes imbriqués</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 is never closed</source>
        <translation>le « %1 » au caractère %2 n’est jamais fermé</translation>
    </message>
    <message>
        <source>an element is missing at its end</source>
        <translation>il manque un élément à la fin</translation>
    </message>
    <message>
        <source>an element is missing before &quot;%1&quot; at character %2</source>
        <translation>il manque un élément avant « %1 » au caractère %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 closes a group that opened with another bracket</source>
        <translation>« %1 » au caractère %2 ferme un groupe ouvert par une autre parenthèse</translation>
    </message>
    <message>
        <source>it holds more than %1 atoms of %2</source>
        <translation>il contient plus de %1 atomes de %2</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; at character %2 is not written so (write ^+ or ^-, or a size from 2 to 99 before the sign)</source>
        <translation>la charge « %1 » au caractère %2 ne s’écrit pas ainsi (écrivez ^+ ou ^-, ou une valeur de 2 à 99 avant le signe)</translation>
    </message>
    <message>
        <source>the charge after the caret at character %1 needs a + or - sign</source>
        <translation>la charge après le ^ au caractère %1 demande un signe + ou -</translation>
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
    <name>DifficultyMarkedEntries</name>
    <message>
        <source>Difficulty: %1 of %2 marks</source>
        <translation>Difficulté : %1 sur %2</translation>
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
        <translation>1. Le module S’exercer te propose cinq types d’équations. Choisis un type, puis une équation dans la liste déroulante. Clique sur VOIR L’EXERCICE. Équilibre l’équation en écrivant des nombres dans les cases devant les composés. S’il faut un 1 pour l’équilibrer, écris aussi ce 1 dans la case.</translation>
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
    <name>EditorSession</name>
    <message>
        <source>Balanced, but not in one way only: %1 balances in lowest terms as well.</source>
        <translation>Équilibrée, mais pas d’une seule façon : %1 équilibre aussi avec les plus petits nombres.</translation>
    </message>
    <message>
        <source>The coefficient box of compound %1</source>
        <translation>La case du coefficient du composé %1</translation>
    </message>
    <message>
        <source>The symbol box of compound %1</source>
        <translation>La case du symbole du composé %1</translation>
    </message>
    <message>
        <source>The name box of compound %1</source>
        <translation>La case du nom du composé %1</translation>
    </message>
    <message>
        <source>The equation number box</source>
        <translation>La case du numéro d’équation</translation>
    </message>
    <message>
        <source>You must select an equation.</source>
        <translation>Choisissez d’abord une équation.</translation>
    </message>
    <message>
        <source>Pictures missing, drawn in their place: </source>
        <translation>Images manquantes, dessinées à leur place : </translation>
    </message>
    <message>
        <source>Check Symbol List

</source>
        <translation>Vérifiez la liste des symboles

</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>terminé 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>fin de la recherche</translation>
    </message>
    <message>
        <source>The equation number &quot;%1&quot; is longer than three characters, but only its first three name the record file (&quot;%2&quot;), which may be another equation&apos;s. Number the equation from 1 to 999 and save it again.</source>
        <translation>Le numéro d’équation « %1 » dépasse trois caractères, mais seuls les trois premiers nomment le fichier d’équation (« %2 »), qui peut être celui d’une autre équation. Numérotez l’équation de 1 à 999 et enregistrez-la de nouveau.</translation>
    </message>
    <message>
        <source>The library already holds an equation under the key &quot;%1&quot; (the file &quot;%2&quot;):

%3

Saving replaces that equation. Replace it?</source>
        <translation>La bibliothèque contient déjà une équation sous la clé « %1 » (le fichier « %2 ») :

%3

Enregistrer remplace cette équation. La remplacer ?</translation>
    </message>
    <message>
        <source>Replace an equation</source>
        <translation>Remplacer une équation</translation>
    </message>
    <message>
        <source>While you were deciding, the library was changed from another computer, and the equation would no longer be saved as you were told, so nothing was saved. Save again to see what it would replace now.</source>
        <translation>Pendant que vous décidiez, la bibliothèque a été modifiée depuis un autre ordinateur et l’équation ne serait plus enregistrée comme annoncé ; rien n’a donc été enregistré. Enregistrez de nouveau pour voir ce qu’elle remplacerait maintenant.</translation>
    </message>
    <message>
        <source>(its file cannot be read: %1)</source>
        <translation>(son fichier est illisible : %1)</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Make Files</source>
        <translation>Création</translation>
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
    <name>EquationCheck</name>
    <message>
        <source>Slot %1</source>
        <translation>La place %1</translation>
    </message>
    <message>
        <source>%1 is empty; every equation uses slots 1 and 4.</source>
        <translation>%1 est vide ; toute équation utilise les places 1 et 4.</translation>
    </message>
    <message>
        <source>%1 is used while %2 is empty: fill the slots of each side from the left.</source>
        <translation>%1 est utilisée alors que %2 est vide : remplissez les places de chaque côté en partant de la gauche.</translation>
    </message>
    <message>
        <source>The coefficient %1 of %2 is not a whole number from 1 to %3.</source>
        <translation>Le coefficient %1 de %2 n’est pas un nombre entier de 1 à %3.</translation>
    </message>
    <message>
        <source>The equation is not balanced: %1 atoms of %2 on the left, %3 on the right.</source>
        <translation>L’équation n’est pas équilibrée : %1 atomes de %2 à gauche, %3 à droite.</translation>
    </message>
    <message>
        <source>The charges do not balance: %1 on the left, %2 on the right.</source>
        <translation>Les charges ne s’équilibrent pas : %1 à gauche, %2 à droite.</translation>
    </message>
    <message>
        <source>The coefficients are not in lowest terms: all of them divide by %1.</source>
        <translation>Les coefficients ne sont pas les plus petits : tous se divisent par %1.</translation>
    </message>
</context>
<context>
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Choisir l’équation</translation>
    </message>
    <message>
        <source>No equation is stored under &quot;%1&quot;: the file &quot;%2&quot; is not in the library folder %3. Choose an equation from the list.</source>
        <translation>Aucune équation n’est enregistrée sous « %1 » : le fichier « %2 » n’est pas dans le dossier de la bibliothèque %3. Choisis une équation dans la liste.</translation>
    </message>
    <message>
        <source>The equation file &quot;%1&quot; in %2 holds %3 of the 13 lines an equation needs. Save the equation again with the equation editor.</source>
        <translation>Le fichier d’équation « %1 » dans %2 contient %3 des 13 lignes d’une équation. Enregistrez de nouveau l’équation avec l’éditeur d’équations.</translation>
    </message>
    <message>
        <source>The names file &quot;%1&quot; in %2 ends inside a pair: its last symbol &quot;%3&quot; has no chemical name. Add the name on the line after it.</source>
        <translation>Le fichier des noms « %1 » dans %2 se termine au milieu d’une paire : son dernier symbole « %3 » n’a pas de nom. Ajoutez le nom à la ligne suivante.</translation>
    </message>
    <message>
        <source>The list file %1 is missing from the library folder %2</source>
        <translation>Le fichier de liste %1 manque dans le dossier de la bibliothèque %2</translation>
    </message>
    <message>
        <source>The list files %1 are missing from the library folder %2</source>
        <translation>Les fichiers de liste %1 manquent dans le dossier de la bibliothèque %2</translation>
    </message>
    <message>
        <source> or cannot be read, so &quot;%1&quot; was left as it was. Restore %2 from the program&apos;s library and try again.</source>
        <translation> ou est illisible ; « %1 » est donc resté tel quel. Restaurez %2 depuis la bibliothèque du programme, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>EquationTally</name>
    <message>
        <source>Slot %1: %2</source>
        <translation>Place %1 : %2</translation>
    </message>
</context>
<context>
    <name>EquationTitle</name>
    <message>
        <source>The equation would be stored in the file &quot;%1&quot;, named by its key &quot;%2&quot; (the first four characters of its title), and that is no valid file name on Windows and Linux. Number the equation with digits and save it again.</source>
        <translation>L’équation serait enregistrée dans le fichier « %1 », nommé d’après sa clé « %2 » (les quatre premiers caractères de son titre), ce qui n’est pas un nom de fichier valable sous Windows et Linux. Numérotez l’équation avec des chiffres et enregistrez-la de nouveau.</translation>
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
    <name>FileViewer</name>
    <message>
        <source> ... [%1 more characters not shown]</source>
        <translation> ... [%1 caractères de plus non affichés]</translation>
    </message>
    <message>
        <source>The last field of &quot;%1&quot; has no partner.</source>
        <translation>Le dernier champ de « %1 » n’a pas de partenaire.</translation>
    </message>
</context>
<context>
    <name>FixedDataFolder</name>
    <message>
        <source>The data folder %1 could not be created, so nothing was written there. Check that the place is writable and try again.</source>
        <translation>Le dossier de données %1 n’a pas pu être créé ; rien n’y a donc été écrit. Vérifiez que l’emplacement est accessible en écriture, puis réessayez.</translation>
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
    <name>LanguageSwitch</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, written in that language, as the Language menu offers it to someone who reads it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LargerBalanceView</name>
    <message>
        <source>Balance sheet: bars</source>
        <translation>Bilan : barres</translation>
    </message>
    <message>
        <source>Balance sheet: molecules</source>
        <translation>Bilan : molécules</translation>
    </message>
</context>
<context>
    <name>LibraryChangeSet</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>%1 The save itself was written, but as long as that file is there the program takes the save for broken off and undoes it before the library is next changed. Delete the file to keep the save.</source>
        <translation>%1 L’enregistrement lui-même a été écrit, mais tant que ce fichier existe, le programme le considère comme interrompu et l’annule avant la prochaine modification de la bibliothèque. Supprimez le fichier pour garder l’enregistrement.</translation>
    </message>
    <message>
        <source>%1 The files written before it (%2) could not be put back yet; the program puts them back as they were when it next starts or changes the library.</source>
        <translation>%1 Les fichiers écrits avant (%2) n’ont pas encore pu être rétablis ; le programme les rétablira à son prochain démarrage ou à la prochaine modification de la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back as it was before.</source>
        <translation>%1 Rien n’a été enregistré : %2 a été rétabli tel qu’il était.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back as they were before.</source>
        <translation>%1 Rien n’a été enregistré : %2 ont été rétablis tels qu’ils étaient.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back. %3</source>
        <translation>%1 Rien n’a été enregistré : %2 a été rétabli. %3</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back. %3</source>
        <translation>%1 Rien n’a été enregistré : %2 ont été rétablis. %3</translation>
    </message>
</context>
<context>
    <name>LibraryFolder</name>
    <message>
        <source>&quot;%1&quot; in %2 is not a plain file (it may be a folder or a device), so the program does not use it. Put the file itself in its place.</source>
        <translation>« %1 » dans %2 n’est pas un fichier ordinaire (c’est peut-être un dossier ou un périphérique) ; le programme ne l’utilise donc pas. Mettez le fichier lui-même à sa place.</translation>
    </message>
    <message>
        <source>the library folder </source>
        <translation>le dossier de la bibliothèque </translation>
    </message>
    <message>
        <source>the data folder </source>
        <translation>le dossier de données </translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; does not name a file in %2. Its files are named without folders or drive letters.</source>
        <translation>Le nom « %1 » ne désigne pas un fichier dans %2. Ses fichiers se nomment sans dossier ni lettre de lecteur.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a file in %2: Windows keeps names such as CON, NUL and COM1 for devices and allows none of * ? &quot; &lt; &gt; | in a file name, nor a dot or blank at its end. Choose another name.</source>
        <translation>Le nom « %1 » ne peut pas servir pour un fichier dans %2 : Windows réserve des noms comme CON, NUL et COM1 aux périphériques et n’accepte aucun des caractères * ? &quot; &lt; &gt; | dans un nom de fichier, ni un point ou une espace à la fin. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, which does not exist. Put the file itself in the folder in place of the link.</source>
        <translation>Le fichier « %1 » dans %2 est un lien vers %3, qui n’existe pas. Mettez le fichier lui-même dans le dossier à la place du lien.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, outside the folder, so the program does not use it. Put the file itself in the folder in place of the link.</source>
        <translation>Le fichier « %1 » dans %2 est un lien vers %3, hors du dossier ; le programme ne l’utilise donc pas. Mettez le fichier lui-même dans le dossier à la place du lien.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing from %2 or cannot be read. %3</source>
        <translation>Le fichier « %1 » manque dans %2 ou est illisible. %3</translation>
    </message>
    <message>
        <source>Restore it from the program&apos;s library and try again.</source>
        <translation>Restaurez-le depuis la bibliothèque du programme, puis réessayez.</translation>
    </message>
    <message>
        <source>Check that it is there and can be read, and try again.</source>
        <translation>Vérifiez qu’il est là et lisible, puis réessayez.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 holds %3 MB, far more than any library file (at most %4 MB), so it was not read. Replace it with the right file.</source>
        <translation>Le fichier « %1 » dans %2 fait %3 Mo, bien plus qu’aucun fichier de bibliothèque (%4 Mo au plus) ; il n’a donc pas été lu. Remplacez-le par le bon fichier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be read to its end (%3), so none of it was used. Check the drive and try again.</source>
        <translation>Le fichier « %1 » dans %2 n’a pas pu être lu jusqu’au bout (%3) ; rien n’en a été utilisé. Vérifiez le lecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 changed while it was read, so none of it was used. Another program may be writing it: wait a moment and try again.</source>
        <translation>Le fichier « %1 » dans %2 a changé pendant sa lecture ; rien n’en a été utilisé. Un autre programme est peut-être en train de l’écrire : attendez un instant, puis réessayez.</translation>
    </message>
    <message>
        <source> Nothing was added to it.</source>
        <translation> Rien n’y a été ajouté.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be written (%3). Its old content is unchanged.</source>
        <translation>Le fichier « %1 » dans %2 n’a pas pu être écrit (%3). Son ancien contenu est intact.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be deleted (%3).</source>
        <translation>Le fichier « %1 » dans %2 n’a pas pu être supprimé (%3).</translation>
    </message>
</context>
<context>
    <name>LibraryLocation</name>
    <message>
        <source>The equation library in %1 cannot be changed, and no copy of it could be made in %2: %3

Until then the program shows the library from %1, but a self test cannot start and library changes cannot be saved.</source>
        <translation>La bibliothèque d’équations dans %1 ne peut pas être modifiée, et aucune copie n’a pu en être faite dans %2 : %3

D’ici là, le programme affiche la bibliothèque de %1, mais une auto-évaluation ne peut pas commencer et les modifications de la bibliothèque ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>it is a symbolic link (to %1), which the program does not follow. Delete the link to have the library copied there afresh, or put the folder of the library copy itself in its place, then start the program again.</source>
        <translation>c’est un lien symbolique (vers %1), que le programme ne suit pas. Supprimez le lien pour que la bibliothèque y soit copiée de nouveau, ou mettez à sa place le dossier de la copie lui-même, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>a file of that name is in the way. Move that file elsewhere or delete it, then start the program again.</source>
        <translation>un fichier de ce nom gêne. Déplacez-le ailleurs ou supprimez-le, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link named like the folder the copy is made in, and the program does not follow it. Delete the link, then start the program again.</source>
        <translation>%1 est un lien symbolique qui porte le nom du dossier de la copie, et le programme ne le suit pas. Supprimez le lien, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>no folder can be made there. Allow writing there, then start the program again.</source>
        <translation>aucun dossier ne peut y être créé. Autorisez l’écriture à cet endroit, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2). Make room there or allow writing there, then start the program again.</source>
        <translation>« %1 » n’a pas pu être copié (%2). Libérez de la place ou autorisez l’écriture à cet endroit, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>the finished copy could not be put in place. Allow writing there, then start the program again.</source>
        <translation>la copie terminée n’a pas pu être mise en place. Autorisez l’écriture à cet endroit, puis redémarrez le programme.</translation>
    </message>
</context>
<context>
    <name>LibraryLock</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2. Check that the drive is not full and is still connected, and try again.</source>
        <translation>Rien n’a été écrit : le verrou « %1 » n’a pas pu être posé dans %2. Vérifiez que le lecteur n’est pas plein et toujours connecté, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 is being changed by %2, so nothing was written. Wait a moment and try again.</source>
        <translation>Rien n’a été écrit : %1 est en cours de modification par %2. Attendez un instant, puis réessayez.</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2 (%3). Check that the drive is not full and is still connected, and try again.</source>
        <translation>Rien n’a été écrit : le verrou « %1 » n’a pas pu être posé dans %2 (%3). Vérifiez que le lecteur n’est pas plein et toujours connecté, puis réessayez.</translation>
    </message>
    <message>
        <source>Nothing was written: &quot;%1&quot; in %2 is %3, but it could not be removed. Delete &quot;%1&quot; from the folder and try again.</source>
        <translation>Rien n’a été écrit : « %1 » dans %2 est %3, mais n’a pas pu être retiré. Supprimez « %1 » du dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>a link, not a lock</source>
        <translation>un lien, pas un verrou</translation>
    </message>
    <message>
        <source>Nothing was written: %1 holds a folder &quot;%2&quot; with other files in it, where this program keeps its lock. Move that folder out of there and try again.</source>
        <translation>Rien n’a été écrit : %1 contient un dossier « %2 » renfermant d’autres fichiers, là où ce programme pose son verrou. Déplacez ce dossier ailleurs, puis réessayez.</translation>
    </message>
    <message>
        <source>a lock left behind by %1</source>
        <translation>un verrou laissé par %1</translation>
    </message>
    <message>
        <source>Nothing was written: %1 does not let this program create files in it, so nothing can be saved there. Ask for the folder to be made writable, or start the program with a library in a folder that takes changes.</source>
        <translation>Rien n’a été écrit : %1 ne laisse pas ce programme y créer de fichiers ; rien ne peut donc y être enregistré. Demandez que le dossier soit rendu accessible en écriture, ou lancez le programme avec une bibliothèque dans un dossier qui accepte les modifications.</translation>
    </message>
</context>
<context>
    <name>LockNote</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>%1 (process %2 on the computer &quot;%3&quot;)</source>
        <translation>%1 (processus %2 sur l’ordinateur « %3 »)</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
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
    <name>MasterListCheck</name>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2. &quot;Make Master 2&quot; builds it from the five list files.</source>
        <translation>Il n’y a pas de « %1 » dans le dossier de la bibliothèque %2. « Créer Master 2 » le construit à partir des cinq fichiers de liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds fewer than 13 fields or cannot be read</source>
        <translation>« %1 » a moins de 13 champs ou est illisible</translation>
    </message>
    <message>
        <source>no record file &quot;%1&quot;</source>
        <translation>pas de fichier d’équation « %1 »</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot;: %3</source>
        <translation>ligne %1 « %2 » : %3</translation>
    </message>
    <message>
        <source>%1 of the %2 lines of &quot;%3&quot; name no complete equation record</source>
        <translation>%1 des %2 lignes de « %3 » ne désignent aucune équation complète</translation>
    </message>
    <message>
        <source>; the first %1 are</source>
        <translation>; voici les %1 premières</translation>
    </message>
    <message>
        <source>
A line of hyphens is a separator that &quot;Make Master&quot; writes; &quot;Make Master 2&quot; writes the list without them.</source>
        <translation>
Une ligne de tirets est un séparateur qu’écrit « Créer Master » ; « Créer Master 2 » écrit la liste sans eux.</translation>
    </message>
</context>
<context>
    <name>NamesFileOperations</name>
    <message>
        <source>The names file &quot;%1&quot; in %2 has an odd number of lines, so its last line &quot;%3&quot; has no partner. Each symbol needs its chemical name on the next line. Nothing was changed.</source>
        <translation>Le fichier des noms « %1 » dans %2 a un nombre impair de lignes ; sa dernière ligne « %3 » n’a donc pas de partenaire. Chaque symbole a besoin de son nom à la ligne suivante. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>PercentChart</name>
    <message>
        <source>Percent of your tests, oldest first</source>
        <translation>Pourcentage de tes tests, du plus ancien au plus récent</translation>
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
    <message>
        <source>1 hint so far</source>
        <translation>1 indice jusqu’ici</translation>
    </message>
    <message>
        <source>%1 hints so far</source>
        <translation>%1 indices jusqu’ici</translation>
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
        <translation>Voir l’exercice</translation>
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
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>The next step for the numbers in the boxes (Alt+H)</source>
        <translation>L’étape suivante pour les nombres des cases (Alt+I)</translation>
    </message>
</context>
<context>
    <name>PrintedLists</name>
    <message>
        <source>Print Equations</source>
        <translation>Imprimer les équations</translation>
    </message>
    <message>
        <source>The master list &quot;master.txt&quot; is missing from the library folder %1 or cannot be read, so nothing was printed. Build it with &quot;Make Master&quot; and print the equations again.</source>
        <translation>La liste maîtresse « master.txt » manque dans le dossier de la bibliothèque %1 ou est illisible ; rien n’a donc été imprimé. Créez-la avec « Créer Master », puis imprimez de nouveau les équations.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> Rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>Your are about to print the equations 

</source>
        <translation>Vous allez imprimer les équations 

</translation>
    </message>
    <message>
        <source>

Do you really want to print </source>
        <translation>

Voulez-vous vraiment imprimer ? </translation>
    </message>
    <message>
        <source>Is the printer on</source>
        <translation>L’imprimante est-elle allumée ?</translation>
    </message>
    <message>
        <source>Turn the printer on</source>
        <translation>Allumez l’imprimante</translation>
    </message>
</context>
<context>
    <name>PrintoutDelivery</name>
    <message>
        <source>No printer is installed on this computer, so nothing can be printed.

Do you want to save the printout as a PDF file instead?</source>
        <translation>Aucune imprimante n’est installée sur cet ordinateur ; rien ne peut donc être imprimé.

Voulez-vous plutôt enregistrer l’impression dans un fichier PDF ?</translation>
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
    <name>QtPrinter</name>
    <message>
        <source>Page %1 of the %2 could not be printed: the printer reported an error. Check the printer and print again.</source>
        <translation>La page %1 de %2 n’a pas pu être imprimée : l’imprimante a signalé une erreur. Vérifiez l’imprimante, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <source>Save the printout as a PDF file</source>
        <translation>Enregistrer l’impression en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2). Choose another folder or name and save again.</source>
        <translation>Le fichier PDF %1 n’a pas pu être écrit (%2). Choisissez un autre dossier ou un autre nom, puis enregistrez de nouveau.</translation>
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
    <name>ResultsDialog</name>
    <message>
        <source>Results of %1</source>
        <translation>Résultats de %1</translation>
    </message>
    <message>
        <source>No finished test of %1 is recorded yet.</source>
        <translation>Aucun test terminé de %1 n’est encore enregistré.</translation>
    </message>
    <message>
        <source>The tests of %1, the newest last.</source>
        <translation>Les tests de %1, le plus récent en dernier.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the record hold no test and are left out.</source>
        <translation>
            <numerusform>%n ligne du relevé ne contient aucun test et est ignorée.</numerusform>
            <numerusform>%n lignes du relevé ne contiennent aucun test et sont ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your tests</source>
        <translation>Tes tests</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Questions</source>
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
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Wrong questions</source>
        <translation>Questions fausses</translation>
    </message>
</context>
<context>
    <name>ResultsRecord</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the folder %1 is not there or cannot be reached</source>
        <translation>le dossier %1 n’existe pas ou est inaccessible</translation>
    </message>
    <message>
        <source>Your record of tests %1 cannot be read: %2</source>
        <translation>Ton relevé de tests %1 est illisible : %2</translation>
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
    <name>SelfTestSession</name>
    <message>
        <source>The equation lists hold no equations, so there is nothing to test. Add equations to the library and click Start again.</source>
        <translation>Les listes ne contiennent aucune équation ; il n’y a donc rien à tester. Ajoutez des équations à la bibliothèque, puis cliquez de nouveau sur Commencer.</translation>
    </message>
    <message>
        <source>Question %1 of the test cannot be shown: its equation file &quot;%2&quot; is missing from the library folder %3.</source>
        <translation>La question %1 du test ne peut pas être affichée : son fichier d’équation « %2 » manque dans le dossier de la bibliothèque %3.</translation>
    </message>
    <message>
        <source> The test has been stopped; click Start to begin a new one.</source>
        <translation> Le test a été arrêté ; clique sur Commencer pour en lancer un nouveau.</translation>
    </message>
    <message>
        <source>No type of equation is ticked, so there is nothing to test. Tick at least one type and click Start again.</source>
        <translation>Aucun type d’équation n’est coché ; il n’y a donc rien à tester. Coche au moins un type, puis clique de nouveau sur Commencer.</translation>
    </message>
    <message>
        <source>The ticked types (%1) hold no equations, so there is nothing to test. Tick a type that has equations and click Start again.</source>
        <translation>Les types cochés (%1) ne contiennent aucune équation ; il n’y a donc rien à tester. Coche un type qui a des équations, puis clique de nouveau sur Commencer.</translation>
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
        <translation>Voir l’exercice</translation>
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
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Types of equation</source>
        <translation>Types d’équations</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ton nom :</translation>
    </message>
    <message>
        <source>your own record in %1 (%2)</source>
        <translation>ton propre relevé dans %1 (%2)</translation>
    </message>
    <message>
        <source>the class&apos;s record in %1 (%2)</source>
        <translation>le relevé de la classe dans %1 (%2)</translation>
    </message>
    <message>
        <source>This test could not be added to %1. The test itself counts and its summary is on screen: print it, or save it as a PDF, to keep it.</source>
        <translation>Ce test n’a pas pu être enregistré : %1. Le test compte quand même et son résumé est à l’écran : imprime-le ou enregistre-le en PDF pour le garder.</translation>
    </message>
    <message>
        <source> or to </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Set by your teacher for this computer</source>
        <translation>Fixé par ton professeur pour cet ordinateur</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Test summary</source>
        <translation>Résumé du test</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Questions du test</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>SummaryPrintout</name>
    <message>
        <source>Self Test summary</source>
        <translation>Résumé de l’auto-évaluation</translation>
    </message>
    <message>
        <source>Self Test summary %1</source>
        <translation>Résumé auto-évaluation %1</translation>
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
    <name>TestSummary</name>
    <message>
        <source>Date and time: %1</source>
        <translation>Date et heure : %1</translation>
    </message>
    <message>
        <source>Name: %1    Computer: %2</source>
        <translation>Nom : %1    Ordinateur : %2</translation>
    </message>
    <message>
        <source>Types: %1</source>
        <translation>Types : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Questions: %1    Correct: %2    Wrong: %3    Percent: %4</source>
        <translation>Questions : %1    Justes : %2    Fausses : %3    Pourcentage : %4</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Pourquoi ?</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>opened</source>
        <translation>consulté</translation>
    </message>
</context>
<context>
    <name>TypedField</name>
    <message>
        <source>holds a line break, and a box gives one line of a library file. Type its text on one line.</source>
        <translation>contient un saut de ligne, or une case donne une ligne d’un fichier de la bibliothèque. Tapez son texte sur une seule ligne.</translation>
    </message>
    <message>
        <source>holds a tab, which the library&apos;s files cannot keep. Type a blank instead.</source>
        <translation>contient une tabulation, que les fichiers de la bibliothèque ne peuvent pas garder. Tapez une espace à la place.</translation>
    </message>
    <message>
        <source>holds the invisible control character %1, which the library&apos;s files cannot keep. Clear the box and type its text again.</source>
        <translation>contient le caractère de contrôle invisible %1, que les fichiers de la bibliothèque ne peuvent pas garder. Videz la case et retapez son texte.</translation>
    </message>
    <message>
        <source>holds a comma, and the library&apos;s files end a field at every comma. Leave the comma out; write a name without one, such as &quot;ethylene dibromide&quot; for 1,2-dibromoethane.</source>
        <translation>contient une virgule, or les fichiers de la bibliothèque terminent un champ à chaque virgule. Omettez la virgule ; écrivez un nom sans virgule, comme « dibromure d’éthylène » pour le 1,2-dibromoéthane.</translation>
    </message>
    <message>
        <source>holds a double quote (&quot;), which the library&apos;s files read as the edge of a field. Type a single quote (&apos;) instead.</source>
        <translation>contient un guillemet double (&quot;), que les fichiers de la bibliothèque lisent comme la limite d’un champ. Tapez une apostrophe (&apos;) à la place.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; (%2), which the library&apos;s files cannot keep: they hold only the letters and signs of Western European text (Windows-1252). Write it with those, or leave it out.</source>
        <translation>contient « %1 » (%2), que les fichiers de la bibliothèque ne peuvent pas garder : ils ne connaissent que les lettres et signes des textes d’Europe de l’Ouest (Windows-1252). Écrivez-le avec ceux-ci, ou omettez-le.</translation>
    </message>
</context>
<context>
    <name>UtilitySession</name>
    <message>
        <source>There is no &quot;%1&quot; in the data folder %2, so no backup was made. &quot;File Info&quot; adds pairs to that file.</source>
        <translation>Il n’y a pas de « %1 » dans le dossier de données %2 ; aucune sauvegarde n’a donc été faite. « Ajouter » ajoute des paires à ce fichier.</translation>
    </message>
    <message>
        <source>File copies</source>
        <translation>Fichier copié</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2, so &quot;%3&quot; was left as it was. &quot;Make Name BAK&quot; writes its backup into the data folder %4: copy it from there into the library folder to restore it.</source>
        <translation>Il n’y a pas de « %1 » dans le dossier de la bibliothèque %2 ; « %3 » est donc resté tel quel. « Sauvegarder noms » écrit sa sauvegarde dans le dossier de données %4 : copiez-la de là dans le dossier de la bibliothèque pour la restaurer.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; in the library folder %2 is empty, so &quot;%3&quot; was left as it was.</source>
        <translation>La sauvegarde « %1 » dans le dossier de la bibliothèque %2 est vide ; « %3 » est donc resté tel quel.</translation>
    </message>
    <message>
        <source>File restored</source>
        <translation>Fichier restauré</translation>
    </message>
    <message>
        <source>The Symbol box</source>
        <translation>La case Symbole</translation>
    </message>
    <message>
        <source>The Name box</source>
        <translation>La case Nom</translation>
    </message>
    <message>
        <source>Input the information</source>
        <translation>Saisissez les informations</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2 yet. &quot;Sort Name  File&quot; with &quot;Symbol&quot; chosen writes it.</source>
        <translation>Il n’y a pas encore de « %1 » dans le dossier de la bibliothèque %2. « Trier » avec « Symbole » choisi l’écrit.</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>terminé 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>fin de la recherche</translation>
    </message>
    <message>
        <source>finished search **&quot;</source>
        <translation>recherche terminée</translation>
    </message>
    <message>
        <source>Check file name</source>
        <translation>Vérifiez le nom du fichier</translation>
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
