<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1
%2
%3
Telephone %4</source>
        <translation>%1
%2
%3
Telefon %4</translation>
    </message>
    <message>
        <source>This program is licensed to its owner only and may not be copied or distributed without the written permission of %1.</source>
        <translation>Dieses Programm ist nur für seinen Besitzer lizenziert und darf ohne schriftliche Erlaubnis von %1 weder kopiert noch weitergegeben werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>BalanceSheet</name>
    <message>
        <source>Balance sheet</source>
        <translation>Bilanz der Atome</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show balance sheet</source>
        <translation>Bilanz zeigen</translation>
    </message>
    <message>
        <source>Hide balance sheet</source>
        <translation>Bilanz ausblenden</translation>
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
        <translation> und </translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>die Ladung</translation>
    </message>
    <message>
        <source>Not balanced: %1 is not the same on both sides.</source>
        <translation>Nicht ausgeglichen: %1 ist auf beiden Seiten verschieden.</translation>
    </message>
    <message>
        <source>Not balanced: %1 are not the same on both sides.</source>
        <translation>Nicht ausgeglichen: %1 sind auf beiden Seiten verschieden.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>nothing typed yet</source>
        <translation>noch nichts eingegeben</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>not balanced</source>
        <translation>nicht ausgeglichen</translation>
    </message>
    <message>
        <source>%1: %2 on the left, %3 on the right, %4</source>
        <translation>%1: %2 links, %3 rechts, %4</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct.</source>
        <translation>Ausgeglichen, mit kleinsten Zahlen: richtig.</translation>
    </message>
    <message>
        <source>Balanced, in lowest terms: correct. Show Answer gives another correct balance.</source>
        <translation>Ausgeglichen, mit kleinsten Zahlen: richtig. „Lösung zeigen“ nennt eine andere richtige Lösung.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: every number divides by %1.</source>
        <translation>Ausgeglichen, aber nicht mit kleinsten Zahlen: alle Zahlen sind durch %1 teilbar.</translation>
    </message>
    <message>
        <source>Not finished: type a whole number in every box (1 counts too).</source>
        <translation>Noch nicht fertig: in jedes Feld eine ganze Zahl eintragen (auch die 1).</translation>
    </message>
    <message>
        <source>The formulas of this equation cannot be counted.</source>
        <translation>Die Formeln dieser Gleichung lassen sich nicht auszählen.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Answer:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Aufgabe:</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DirectionsPage</name>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>1. The Practice module is designed to permit you to select one of five types of equations to explore. Select the type of equation you would like to use. Select an equation from the pull down menu. Click on SHOW PROBLEM. Try to balance the equation by putting numbers in the box before the chemical compounds. If a one is required to balance the equation, you must put that one in the box. </source>
        <translation>1. Im Übungsmodul wählst du einen von fünf Gleichungstypen. Wähle den Typ und dann eine Gleichung aus der Liste. Klicke auf AUFGABE ZEIGEN. Gleiche die Gleichung aus, indem du Zahlen in die Felder vor den Stoffen schreibst. Wird eine Eins gebraucht, musst du auch die Eins eintragen.</translation>
    </message>
    <message>
        <source>2. You can check your answer with the CHECK ANSWER button. </source>
        <translation>2. Mit der Schaltfläche ANTWORT PRÜFEN prüfst du deine Antwort.</translation>
    </message>
    <message>
        <source>3. To see the correct answer click the SHOW ANSWER button. You will notice that if a one was required to balance the compound, it does not appear in the answer. However, it is understood to be there.</source>
        <translation>3. Die richtige Lösung zeigt die Schaltfläche LÖSUNG ZEIGEN. Eine Eins, die zum Ausgleichen nötig war, steht nicht in der Lösung; man denkt sie sich dazu.</translation>
    </message>
    <message>
        <source>4. The Self Test module permits you to check on your skill in balancing chemical euqations. You may select as many questions as you like. The problems will appear in random order from the various types of equations.</source>
        <translation>4. Im Selbsttest prüfst du, wie gut du chemische Gleichungen ausgleichen kannst. Du wählst die Zahl der Fragen; die Aufgaben kommen in zufälliger Reihenfolge aus allen Gleichungstypen.</translation>
    </message>
    <message>
        <source>5. The Resource module gives links to various place on the web where you can obtain help in balancing chemical euqations, or increasing your knowledge of chemistry.</source>
        <translation>5. Die Seite Ressourcen verweist auf Seiten im Internet, die beim Ausgleichen chemischer Gleichungen helfen oder dein Wissen in Chemie erweitern.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Make Files</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>File In Use:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Select Equation Group</source>
        <translation>Gleichungsgruppe</translation>
    </message>
    <message>
        <source>Synthesis</source>
        <translation>Synthese</translation>
    </message>
    <message>
        <source>Decomposiition</source>
        <translation>Zersetzung</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Ionen</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplex</translation>
    </message>
    <message>
        <source>Show Euqation</source>
        <translation>Gleichung zeigen</translation>
    </message>
    <message>
        <source>Sort/Missing</source>
        <translation>Sortieren/Fehlende</translation>
    </message>
    <message>
        <source>Equation Options</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>NewEquation</source>
        <translation>Neue Gleichung</translation>
    </message>
    <message>
        <source>Save Equation</source>
        <translation>Gleichung speichern</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Delete  A File</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Master erstellen</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>hydrogen</source>
        <translation>Wasserstoff</translation>
    </message>
    <message>
        <source>helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>beryllium</source>
        <translation>Beryllium</translation>
    </message>
    <message>
        <source>boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>carbon</source>
        <translation>Kohlenstoff</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>sodium</source>
        <translation>Natrium</translation>
    </message>
    <message>
        <source>magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>silicon</source>
        <translation>Silicium</translation>
    </message>
    <message>
        <source>phosphorus</source>
        <translation>Phosphor</translation>
    </message>
    <message>
        <source>sulfur</source>
        <translation>Schwefel</translation>
    </message>
    <message>
        <source>chlorine</source>
        <translation>Chlor</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>potassium</source>
        <translation>Kalium</translation>
    </message>
    <message>
        <source>calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>scandium</source>
        <translation>Scandium</translation>
    </message>
    <message>
        <source>titanium</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>vanadium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>chromium</source>
        <translation>Chrom</translation>
    </message>
    <message>
        <source>manganese</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>zinc</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>gallium</source>
        <translation>Gallium</translation>
    </message>
    <message>
        <source>germanium</source>
        <translation>Germanium</translation>
    </message>
    <message>
        <source>arsenic</source>
        <translation>Arsen</translation>
    </message>
    <message>
        <source>selenium</source>
        <translation>Selen</translation>
    </message>
    <message>
        <source>bromine</source>
        <translation>Brom</translation>
    </message>
    <message>
        <source>krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>rubidium</source>
        <translation>Rubidium</translation>
    </message>
    <message>
        <source>strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>yttrium</source>
        <translation>Yttrium</translation>
    </message>
    <message>
        <source>zirconium</source>
        <translation>Zirconium</translation>
    </message>
    <message>
        <source>niobium</source>
        <translation>Niob</translation>
    </message>
    <message>
        <source>molybdenum</source>
        <translation>Molybdän</translation>
    </message>
    <message>
        <source>technetium</source>
        <translation>Technetium</translation>
    </message>
    <message>
        <source>ruthenium</source>
        <translation>Ruthenium</translation>
    </message>
    <message>
        <source>rhodium</source>
        <translation>Rhodium</translation>
    </message>
    <message>
        <source>palladium</source>
        <translation>Palladium</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>indium</source>
        <translation>Indium</translation>
    </message>
    <message>
        <source>tin</source>
        <translation>Zinn</translation>
    </message>
    <message>
        <source>antimony</source>
        <translation>Antimon</translation>
    </message>
    <message>
        <source>tellurium</source>
        <translation>Tellur</translation>
    </message>
    <message>
        <source>iodine</source>
        <translation>Iod</translation>
    </message>
    <message>
        <source>xenon</source>
        <translation>Xenon</translation>
    </message>
    <message>
        <source>caesium</source>
        <translation>Caesium</translation>
    </message>
    <message>
        <source>barium</source>
        <translation>Barium</translation>
    </message>
    <message>
        <source>lanthanum</source>
        <translation>Lanthan</translation>
    </message>
    <message>
        <source>cerium</source>
        <translation>Cer</translation>
    </message>
    <message>
        <source>praseodymium</source>
        <translation>Praseodym</translation>
    </message>
    <message>
        <source>neodymium</source>
        <translation>Neodym</translation>
    </message>
    <message>
        <source>promethium</source>
        <translation>Promethium</translation>
    </message>
    <message>
        <source>samarium</source>
        <translation>Samarium</translation>
    </message>
    <message>
        <source>europium</source>
        <translation>Europium</translation>
    </message>
    <message>
        <source>gadolinium</source>
        <translation>Gadolinium</translation>
    </message>
    <message>
        <source>terbium</source>
        <translation>Terbium</translation>
    </message>
    <message>
        <source>dysprosium</source>
        <translation>Dysprosium</translation>
    </message>
    <message>
        <source>holmium</source>
        <translation>Holmium</translation>
    </message>
    <message>
        <source>erbium</source>
        <translation>Erbium</translation>
    </message>
    <message>
        <source>thulium</source>
        <translation>Thulium</translation>
    </message>
    <message>
        <source>ytterbium</source>
        <translation>Ytterbium</translation>
    </message>
    <message>
        <source>lutetium</source>
        <translation>Lutetium</translation>
    </message>
    <message>
        <source>hafnium</source>
        <translation>Hafnium</translation>
    </message>
    <message>
        <source>tantalum</source>
        <translation>Tantal</translation>
    </message>
    <message>
        <source>tungsten</source>
        <translation>Wolfram</translation>
    </message>
    <message>
        <source>rhenium</source>
        <translation>Rhenium</translation>
    </message>
    <message>
        <source>osmium</source>
        <translation>Osmium</translation>
    </message>
    <message>
        <source>iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>platinum</source>
        <translation>Platin</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>bismuth</source>
        <translation>Bismut</translation>
    </message>
    <message>
        <source>polonium</source>
        <translation>Polonium</translation>
    </message>
    <message>
        <source>astatine</source>
        <translation>Astat</translation>
    </message>
    <message>
        <source>radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>francium</source>
        <translation>Francium</translation>
    </message>
    <message>
        <source>radium</source>
        <translation>Radium</translation>
    </message>
    <message>
        <source>actinium</source>
        <translation>Actinium</translation>
    </message>
    <message>
        <source>thorium</source>
        <translation>Thorium</translation>
    </message>
    <message>
        <source>protactinium</source>
        <translation>Protactinium</translation>
    </message>
    <message>
        <source>uranium</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>neptunium</source>
        <translation>Neptunium</translation>
    </message>
    <message>
        <source>plutonium</source>
        <translation>Plutonium</translation>
    </message>
    <message>
        <source>americium</source>
        <translation>Americium</translation>
    </message>
    <message>
        <source>curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>berkelium</source>
        <translation>Berkelium</translation>
    </message>
    <message>
        <source>californium</source>
        <translation>Californium</translation>
    </message>
    <message>
        <source>einsteinium</source>
        <translation>Einsteinium</translation>
    </message>
    <message>
        <source>fermium</source>
        <translation>Fermium</translation>
    </message>
    <message>
        <source>mendelevium</source>
        <translation>Mendelevium</translation>
    </message>
    <message>
        <source>nobelium</source>
        <translation>Nobelium</translation>
    </message>
    <message>
        <source>lawrencium</source>
        <translation>Lawrencium</translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation>Rutherfordium</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>Dubnium</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>Seaborgium</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>Bohrium</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>Hassium</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>Meitnerium</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>Darmstadtium</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>Roentgenium</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>Copernicium</translation>
    </message>
    <message>
        <source>nihonium</source>
        <translation>Nihonium</translation>
    </message>
    <message>
        <source>flerovium</source>
        <translation>Flerovium</translation>
    </message>
    <message>
        <source>moscovium</source>
        <translation>Moscovium</translation>
    </message>
    <message>
        <source>livermorium</source>
        <translation>Livermorium</translation>
    </message>
    <message>
        <source>tennessine</source>
        <translation>Tenness</translation>
    </message>
    <message>
        <source>oganesson</source>
        <translation>Oganesson</translation>
    </message>
</context>
<context>
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Gleichung wählen</translation>
    </message>
</context>
<context>
    <name>EquationType</name>
    <message>
        <source>Synthesis</source>
        <translation>Synthese</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Zersetzung</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>Ionic</source>
        <translation>Ionen</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplex</translation>
    </message>
</context>
<context>
    <name>FigureViewer</name>
    <message>
        <source>Sample Problem Figures</source>
        <translation>Abbildungen zur Beispielaufgabe</translation>
    </message>
    <message>
        <source>%1 is missing: %2 is not in %3. Put the sample figures back beside the program.</source>
        <translation>%1 fehlt: %2 ist nicht in %3. Lege die Abbildungen der Beispielaufgabe wieder neben das Programm.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2 in %3 is not a picture that can be read.</source>
        <translation>%1 kann nicht gezeigt werden: %2 in %3 ist kein lesbares Bild.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help - General Information</source>
        <translation>Hilfe – Allgemeines</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Weitere Programme gibt es unter:</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Dieses Programm stammt von %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Fragen bitte an:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Beispielaufgabe</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Make CHEM Files</source>
        <translation>CHEM-Dateien erstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>You must select a problem.</source>
        <translation>Wähle zuerst eine Aufgabe aus.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Deine Lösung ist richtig.</translation>
    </message>
    <message>
        <source>Check your coefficients, there is a mistake.</source>
        <translation>Prüfe deine Koeffizienten, da ist ein Fehler.</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice  Module</source>
        <translation>Übungsmodul</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Practice Session</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Aufgabe zeigen</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Equation Type</source>
        <translation>Gleichungstyp</translation>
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
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>1.Quorvane</source>
        <translation>1. Quorvane</translation>
    </message>
    <message>
        <source>2.Chemical Equations--Ohio State University</source>
        <translation>2. Chemische Gleichungen – Ohio State University</translation>
    </message>
    <message>
        <source>3.Oxidation - Reduction</source>
        <translation>3. Redoxreaktionen</translation>
    </message>
    <message>
        <source>4.On Line Balancing of Equations</source>
        <translation>4. Gleichungen online ausgleichen</translation>
    </message>
</context>
<context>
    <name>SampleFigure</name>
    <message>
        <source>Figure %1</source>
        <translation>Abbildung %1</translation>
    </message>
</context>
<context>
    <name>SampleProblemWindow</name>
    <message>
        <source>1. As an example of how to balance a chemical equation, we have chosen the reaction between sodium and chlorine to produce sodium chloride.</source>
        <translation>1. Als Beispiel für das Ausgleichen einer chemischen Gleichung nehmen wir die Reaktion von Natrium mit Chlor zu Natriumchlorid.</translation>
    </message>
    <message>
        <source>2. The number of each type of atoms on the left side of the equation must equal the sane bynber if each type of atoms on the right side of the equation.</source>
        <translation>2. Von jeder Atomsorte müssen links in der Gleichung genauso viele Atome stehen wie rechts.</translation>
    </message>
    <message>
        <source>3. The coeficients which will cause this balance are placed in the yellow boxes. See Fig. 1.</source>
        <translation>3. Die Koeffizienten, die für diesen Ausgleich sorgen, kommen in die gelben Felder. Siehe Abb. 1.</translation>
    </message>
    <message>
        <source>4. Lets try the numbers 2,1,1 to balance the equation. See Fig. 2</source>
        <translation>4. Versuchen wir es mit den Zahlen 2, 1, 1. Siehe Abb. 2.</translation>
    </message>
    <message>
        <source>5. Click on the CHECK ANSWER button to see if the equation is balanced. </source>
        <translation>5. Klicke auf ANTWORT PRÜFEN, um zu sehen, ob die Gleichung ausgeglichen ist.</translation>
    </message>
    <message>
        <source>6. We see the equation is not balanced. See Fig. 3.</source>
        <translation>6. Die Gleichung ist nicht ausgeglichen. Siehe Abb. 3.</translation>
    </message>
    <message>
        <source>7. We notice that the sodium atoms on the left do not balance the sodium atom on the right. So lets try chaning the numbers to 2,2,2. See Fig. 4.</source>
        <translation>7. Die Natriumatome links gleichen das Natriumatom rechts nicht aus. Versuchen wir also 2, 2, 2. Siehe Abb. 4.</translation>
    </message>
    <message>
        <source>8. There are too many chlorine atoms on the left, so lets change the combination to 2,1,2 See Figure 5.</source>
        <translation>8. Jetzt stehen links zu viele Chloratome, also ändern wir auf 2, 1, 2. Siehe Abb. 5.</translation>
    </message>
    <message>
        <source>9. We can see the final answer by click the SHOW ANSWER button. See Figure 6.</source>
        <translation>9. Die Lösung zeigt die Schaltfläche LÖSUNG ZEIGEN. Siehe Abb. 6.</translation>
    </message>
    <message>
        <source>10. You will notice in the final answer the 1 does not appear in front of the chlorine atoms. It is understood to be there, so we don&apos;t write it down</source>
        <translation>10. In der Lösung steht vor dem Chlor keine 1. Man denkt sie sich dazu und schreibt sie deshalb nicht hin.</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Beispielaufgabe</translation>
    </message>
    <message>
        <source>Sample  Equation</source>
        <translation>Beispielgleichung</translation>
    </message>
    <message>
        <source>Fig.%1</source>
        <translation>Abb.%1</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Testing Module</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Self Evaluation</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Show Problem</source>
        <translation>Aufgabe zeigen</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Warum?</translation>
    </message>
    <message>
        <source>Number ofTest Question</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>No. Question</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>The test is over.</source>
        <translation>Der Test ist zu Ende.</translation>
    </message>
    <message>
        <source>Your solution is correct.</source>
        <translation>Deine Lösung ist richtig.</translation>
    </message>
    <message>
        <source>There is a mistake.</source>
        <translation>Da ist ein Fehler.</translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>UtilityWindow</name>
    <message>
        <source>Utility Module</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Backup/Restore Files</source>
        <translation>Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>Make Name BAK</source>
        <translation>Namen sichern</translation>
    </message>
    <message>
        <source>Restore Name BAK</source>
        <translation>Namen zurück</translation>
    </message>
    <message>
        <source>Printer test</source>
        <translation>Druckertest</translation>
    </message>
    <message>
        <source>Add To File: names.txt</source>
        <translation>Zu names.txt hinzufügen</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Make Master</source>
        <translation>Master erstellen</translation>
    </message>
    <message>
        <source>Make Master 2</source>
        <translation>Master 2 erstellen</translation>
    </message>
    <message>
        <source>Check File Existance</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>Sort Name File</source>
        <translation>Namensdatei sortieren</translation>
    </message>
    <message>
        <source>Sort Name  File</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Find Duplicates In Name File</source>
        <translation>Doppelte Namen suchen</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte suchen</translation>
    </message>
    <message>
        <source>One or Two Items</source>
        <translation>Ein oder zwei Felder</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>View File 1 Item</source>
        <translation>Datei: 1 Feld</translation>
    </message>
    <message>
        <source>View File 2 Items</source>
        <translation>Datei: 2 Felder</translation>
    </message>
    <message>
        <source>Check Symbols</source>
        <translation>Symbole prüfen</translation>
    </message>
    <message>
        <source>Sort/duplicates/symbol</source>
        <translation>Sortieren/Doppelte/Symbole</translation>
    </message>
    <message>
        <source>Print Equations</source>
        <translation>Gleichungen drucken</translation>
    </message>
    <message>
        <source>Print Chemical Names</source>
        <translation>Namen drucken</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
</context>
</TS>
