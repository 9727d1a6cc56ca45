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
        <translation>Nur für den Besitzer lizenziert; Kopieren oder Weitergeben nur mit schriftlicher Erlaubnis von %1.</translation>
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
    <name>BalanceBars</name>
    <message>
        <source>Balance bars</source>
        <translation>Balkenbilanz</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
</context>
<context>
    <name>BalanceHint</name>
    <message>
        <source>%1 atom</source>
        <translation>%1 Atom</translation>
    </message>
    <message>
        <source>%1 atoms</source>
        <translation>%1 Atome</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>its %1 stands in just one compound on each side</source>
        <translation>%1 steht auf jeder Seite in nur einem Stoff</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electron.</source>
        <translation> Jedes %1, das zu %2 wird, gibt %3 Elektron ab.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 gives away %3 electrons.</source>
        <translation> Jedes %1, das zu %2 wird, gibt %3 Elektronen ab.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electron.</source>
        <translation> Jedes %1, das zu %2 wird, nimmt %3 Elektron auf.</translation>
    </message>
    <message>
        <source> Each %1 that becomes %2 takes %3 electrons.</source>
        <translation> Jedes %1, das zu %2 wird, nimmt %3 Elektronen auf.</translation>
    </message>
    <message>
        <source>Put %1 in front of %2</source>
        <translation>Schreibe %1 vor %2</translation>
    </message>
    <message>
        <source>Change the %1 in front of %2 to %3</source>
        <translation>Ändere die %1 vor %2 in %3</translation>
    </message>
    <message>
        <source>Put %1 in front of %2 in place of “%3”</source>
        <translation>Schreibe %1 vor %2 statt „%3“</translation>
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
        <translation> Ein Bruch ist vorerst in Ordnung; du beseitigst ihn am Ende.</translation>
    </message>
    <message>
        <source>it has the most atoms</source>
        <translation>er hat die meisten Atome</translation>
    </message>
    <message>
        <source>These numbers do not fit one balance yet, so start again. </source>
        <translation>Diese Zahlen passen noch zu keinem Ausgleich, also fang neu an. </translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Beginne mit %1.</translation>
    </message>
    <message>
        <source>Start with %1: %2.</source>
        <translation>Beginne mit %1: %2.</translation>
    </message>
    <message>
        <source> Give it a %1 and work out the other numbers from it.</source>
        <translation> Gib ihm eine %1 und leite die anderen Zahlen daraus ab.</translation>
    </message>
    <message>
        <source>“%1” cannot be a coefficient: they go from 1 to 999.</source>
        <translation>„%1“ kann kein Koeffizient sein: Koeffizienten gehen von 1 bis 999.</translation>
    </message>
    <message>
        <source>%1 The box in front of %2 needs a number.</source>
        <translation>%1 Das Feld vor %2 braucht eine Zahl.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>the left has %1 and the right has %2 so far</source>
        <translation>bisher links %1 und rechts %2</translation>
    </message>
    <message>
        <source>leaving out your %3 in front of %4, the left has %1 and the right has %2</source>
        <translation>ohne deine %3 vor %4 links %1 und rechts %2</translation>
    </message>
    <message>
        <source>%1 comes last, as %2 is %3 on its own: %4. Each %5 has %6.</source>
        <translation>%1 kommt zuletzt, denn %2 ist %3 für sich allein: %4. Jede Einheit %5 hat %6.</translation>
    </message>
    <message>
        <source>Look at %1: %2. Each %3 %4 has %5 of %1.</source>
        <translation>Sieh dir %1 an: %2. Jede Einheit %3 %4 hat %5 %1.</translation>
    </message>
    <message>
        <source>then %1 is %2 on both sides</source>
        <translation>dann ist %1 auf beiden Seiten %2</translation>
    </message>
    <message>
        <source>%1 alone cannot decide this number, so look at the charge: the left has %2 and the right has %3 so far. Each %4 %5 brings %6.</source>
        <translation>%1 allein kann diese Zahl nicht festlegen, also sieh dir die Ladung an: bisher links %2 und rechts %3. Jede Einheit %4 %5 bringt %6.</translation>
    </message>
    <message>
        <source>then the charge is %1 on both sides</source>
        <translation>dann ist die Ladung auf beiden Seiten %1</translation>
    </message>
    <message>
        <source>every element</source>
        <translation>jedes Element</translation>
    </message>
    <message>
        <source>%1 stands in %2, which both still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 steht in %2, die beide noch eine Zahl brauchen, also kann %3 allein sie nicht festlegen.</translation>
    </message>
    <message>
        <source>%1 stands in %2, which all still need a number, so %3 alone cannot decide them.</source>
        <translation>%1 steht in %2, die alle noch eine Zahl brauchen, also kann %3 allein sie nicht festlegen.</translation>
    </message>
    <message>
        <source> The charge decides: the left has %1 and the right has %2 so far.</source>
        <translation> Die Ladung entscheidet: bisher links %1 und rechts %2.</translation>
    </message>
    <message>
        <source> Begin with %1; the others follow from it.</source>
        <translation> Beginne mit %1; die anderen folgen daraus.</translation>
    </message>
    <message>
        <source>Multiply every number by %1: %2.</source>
        <translation>Multipliziere jede Zahl mit %1: %2.</translation>
    </message>
    <message>
        <source>Divide every number by %1: %2.</source>
        <translation>Teile jede Zahl durch %1: %2.</translation>
    </message>
    <message>
        <source>There is no hint for this equation: the numbers the library keeps for it do not balance it. Show Answer gives them.</source>
        <translation>Für diese Gleichung gibt es keinen Tipp: die Zahlen, die die Bibliothek für sie hat, gleichen sie nicht aus. „Lösung zeigen“ nennt sie.</translation>
    </message>
</context>
<context>
    <name>BalanceMolecules</name>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Balance molecules</source>
        <translation>Molekülbilanz</translation>
    </message>
    <message>
        <source>charge %1%2</source>
        <translation>Ladung %1%2</translation>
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
    <message>
        <source>Show the counts as</source>
        <translation>Zählung zeigen als</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Molecules</source>
        <translation>Moleküle</translation>
    </message>
    <message>
        <source>Enter or a double click opens a larger view</source>
        <translation>Eingabetaste oder Doppelklick öffnet eine größere Ansicht</translation>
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
    <message>
        <source>Not finished: the largest coefficient a box takes is %1.</source>
        <translation>Noch nicht fertig: der größte Koeffizient, den ein Feld nimmt, ist %1.</translation>
    </message>
    <message>
        <source>Not finished: a coefficient is at least 1.</source>
        <translation>Noch nicht fertig: ein Koeffizient ist mindestens 1.</translation>
    </message>
    <message>
        <source>Balanced with a fraction: multiply every number by %1 to make them whole.</source>
        <translation>Ausgeglichen mit einem Bruch: multipliziere jede Zahl mit %1, damit alle ganz werden.</translation>
    </message>
    <message>
        <source>%1 counts as %2.</source>
        <translation>%1 zählt als %2.</translation>
    </message>
    <message>
        <source>%1 is no number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is too fine a part to count: write a third as 1/3, a half as 0.5.</source>
        <translation>%1 ist ein zu feiner Teil: schreibe ein Drittel als 1/3, ein Halb als 0.5.</translation>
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
    <name>ChangeJournal</name>
    <message>
        <source>The undo note &quot;%1&quot; in %2 should put back a save that was broken off, but %3.</source>
        <translation>Die Rückgängig-Notiz „%1“ im %2 soll eine abgebrochene Speicherung zurücknehmen, aber %3.</translation>
    </message>
    <message>
        <source>%1 It was set aside as &quot;%2&quot; and nothing was put back or written. Check the names file, the inventory and the lists by hand, then try again.</source>
        <translation>%1 Sie wurde als „%2“ beiseitegelegt; nichts wurde zurückgenommen oder geschrieben. Prüfen Sie die Namensdatei, das Verzeichnis und die Listen von Hand und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside (%2), so nothing was written. Move it out of the folder or delete it, then try again.</source>
        <translation>%1 Sie ließ sich nicht beiseitelegen (%2), daher wurde nichts geschrieben. Verschieben oder löschen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The files of this change (%1) together hold more than the undo note &quot;%2&quot; in %3 can keep (%4 files, %5 MB).</source>
        <translation>Die Dateien dieser Änderung (%1) sind zusammen größer, als die Rückgängig-Notiz „%2“ in %3 fassen kann (%4 Dateien, %5 MB).</translation>
    </message>
    <message>
        <source>it holds %1 MB, more than any note of a save (at most %2 MB)</source>
        <translation>sie ist %1 MB groß, mehr als jede Notiz einer Speicherung (höchstens %2 MB)</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is no file of the folder</source>
        <translation>sie nennt „%1“, das keine Datei des Ordners ist</translation>
    </message>
    <message>
        <source>A save that was broken off earlier could not be put back from its undo note &quot;%1&quot; in %2: %3 Nothing else was written; the program tries again at the next change.</source>
        <translation>Eine früher abgebrochene Speicherung ließ sich aus ihrer Rückgängig-Notiz „%1“ im %2 nicht zurücknehmen: %3 Sonst wurde nichts geschrieben; das Programm versucht es bei der nächsten Änderung erneut.</translation>
    </message>
    <message>
        <source>Every file of a save that was broken off was put back, but its undo note could not be removed: %1 Until it is, the program puts the same files back before each change.</source>
        <translation>Alle Dateien einer abgebrochenen Speicherung wurden zurückgesetzt, aber ihre Rückgängig-Notiz ließ sich nicht entfernen: %1 Solange sie da ist, setzt das Programm vor jeder Änderung dieselben Dateien zurück.</translation>
    </message>
</context>
<context>
    <name>ChemicalFormula</name>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand at character %2</source>
        <translation>„%1“ darf nicht an Stelle %2 stehen</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; is not a formula: %2.</source>
        <translation>Das Symbol „%1“ ist keine Formel: %2.</translation>
    </message>
    <message>
        <source>the count &quot;%1&quot; at character %2 is not written so (counts run from 2 to 999)</source>
        <translation>die Anzahl „%1“ an Stelle %2 ist so nicht geschrieben (Anzahlen gehen von 2 bis 999)</translation>
    </message>
    <message>
        <source>it begins with a number; the coefficient belongs in its own line</source>
        <translation>es beginnt mit einer Zahl; der Koeffizient gehört in sein eigenes Feld</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 is no element</source>
        <translation>„%1“ an Stelle %2 ist kein Element</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 opens more than %3 groups inside one another</source>
        <translation>das „%1“ an Stelle %2 öffnet mehr als %3 ineinanderliegende Gruppen</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; at character %2 is never closed</source>
        <translation>das „%1“ an Stelle %2 wird nie geschlossen</translation>
    </message>
    <message>
        <source>an element is missing at its end</source>
        <translation>am Ende fehlt ein Element</translation>
    </message>
    <message>
        <source>an element is missing before &quot;%1&quot; at character %2</source>
        <translation>vor „%1“ an Stelle %2 fehlt ein Element</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 closes a group that opened with another bracket</source>
        <translation>„%1“ an Stelle %2 schließt eine Gruppe, die mit einer anderen Klammer begann</translation>
    </message>
    <message>
        <source>it holds more than %1 atoms of %2</source>
        <translation>es enthält mehr als %1 Atome %2</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; at character %2 is not written so (write ^+ or ^-, or a size from 2 to 99 before the sign)</source>
        <translation>die Ladung „%1“ an Stelle %2 ist so nicht geschrieben (^+ oder ^- schreiben, oder eine Größe von 2 bis 99 vor dem Zeichen)</translation>
    </message>
    <message>
        <source>the charge after the caret at character %1 needs a + or - sign</source>
        <translation>die Ladung nach dem ^ an Stelle %1 braucht ein + oder -</translation>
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
    <name>DifficultyMarkedEntries</name>
    <message>
        <source>Difficulty: %1 of %2 marks</source>
        <translation>Schwierigkeit: %1 von %2 Punkten</translation>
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
    <name>EditorSession</name>
    <message>
        <source>Balanced, but not in one way only: %1 balances in lowest terms as well.</source>
        <translation>Ausgeglichen, aber nicht eindeutig: auch %1 gleicht mit kleinsten Zahlen aus.</translation>
    </message>
    <message>
        <source>The coefficient box of compound %1</source>
        <translation>Das Koeffizientenfeld von Stoff %1</translation>
    </message>
    <message>
        <source>The symbol box of compound %1</source>
        <translation>Das Symbolfeld von Stoff %1</translation>
    </message>
    <message>
        <source>The name box of compound %1</source>
        <translation>Das Namensfeld von Stoff %1</translation>
    </message>
    <message>
        <source>The equation number box</source>
        <translation>Das Feld der Gleichungsnummer</translation>
    </message>
    <message>
        <source>You must select an equation.</source>
        <translation>Wählen Sie zuerst eine Gleichung aus.</translation>
    </message>
    <message>
        <source>Pictures missing, drawn in their place: </source>
        <translation>Fehlende Bilder, an ihrer Stelle gezeichnet: </translation>
    </message>
    <message>
        <source>Check Symbol List

</source>
        <translation>Symbolliste prüfen

</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>fertig 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>Suche beendet</translation>
    </message>
    <message>
        <source>The equation number &quot;%1&quot; is longer than three characters, but only its first three name the record file (&quot;%2&quot;), which may be another equation&apos;s. Number the equation from 1 to 999 and save it again.</source>
        <translation>Die Gleichungsnummer „%1“ ist länger als drei Zeichen, aber nur die ersten drei benennen die Gleichungsdatei („%2“), die zu einer anderen Gleichung gehören kann. Nummerieren Sie die Gleichung von 1 bis 999 und speichern Sie sie erneut.</translation>
    </message>
    <message>
        <source>The library already holds an equation under the key &quot;%1&quot; (the file &quot;%2&quot;):

%3

Saving replaces that equation. Replace it?</source>
        <translation>Die Bibliothek hat schon eine Gleichung unter dem Schlüssel „%1“ (die Datei „%2“):

%3

Speichern ersetzt diese Gleichung. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace an equation</source>
        <translation>Gleichung ersetzen</translation>
    </message>
    <message>
        <source>While you were deciding, the library was changed from another computer, and the equation would no longer be saved as you were told, so nothing was saved. Save again to see what it would replace now.</source>
        <translation>Während Sie sich entschieden, wurde die Bibliothek von einem anderen Computer aus geändert, und die Gleichung würde nicht mehr so gespeichert wie angekündigt; daher wurde nichts gespeichert. Speichern Sie erneut, um zu sehen, was sie jetzt ersetzen würde.</translation>
    </message>
    <message>
        <source>(its file cannot be read: %1)</source>
        <translation>(ihre Datei lässt sich nicht lesen: %1)</translation>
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
    <name>EquationCheck</name>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1 is empty; every equation uses slots 1 and 4.</source>
        <translation>%1 ist leer; jede Gleichung nutzt die Plätze 1 und 4.</translation>
    </message>
    <message>
        <source>%1 is used while %2 is empty: fill the slots of each side from the left.</source>
        <translation>%1 ist belegt, %2 aber leer: die Plätze jeder Seite von links her füllen.</translation>
    </message>
    <message>
        <source>The coefficient %1 of %2 is not a whole number from 1 to %3.</source>
        <translation>Der Koeffizient %1 von %2 ist keine ganze Zahl von 1 bis %3.</translation>
    </message>
    <message>
        <source>The equation is not balanced: %1 atoms of %2 on the left, %3 on the right.</source>
        <translation>Die Gleichung ist nicht ausgeglichen: %1 Atome %2 links, %3 rechts.</translation>
    </message>
    <message>
        <source>The charges do not balance: %1 on the left, %2 on the right.</source>
        <translation>Die Ladungen gleichen sich nicht aus: %1 links, %2 rechts.</translation>
    </message>
    <message>
        <source>The coefficients are not in lowest terms: all of them divide by %1.</source>
        <translation>Die Koeffizienten sind nicht die kleinsten: alle sind durch %1 teilbar.</translation>
    </message>
</context>
<context>
    <name>EquationLibrary</name>
    <message>
        <source>Select An Equation</source>
        <translation>Gleichung wählen</translation>
    </message>
    <message>
        <source>No equation is stored under &quot;%1&quot;: the file &quot;%2&quot; is not in the library folder %3. Choose an equation from the list.</source>
        <translation>Unter „%1“ ist keine Gleichung gespeichert: die Datei „%2“ liegt nicht im Bibliotheksordner %3. Wähle eine Gleichung aus der Liste.</translation>
    </message>
    <message>
        <source>The equation file &quot;%1&quot; in %2 holds %3 of the 13 lines an equation needs. Save the equation again with the equation editor.</source>
        <translation>Die Gleichungsdatei „%1“ in %2 enthält %3 der 13 Zeilen einer Gleichung. Speichern Sie die Gleichung im Gleichungseditor neu.</translation>
    </message>
    <message>
        <source>The names file &quot;%1&quot; in %2 ends inside a pair: its last symbol &quot;%3&quot; has no chemical name. Add the name on the line after it.</source>
        <translation>Die Namensdatei „%1“ in %2 endet mitten in einem Paar: ihr letztes Symbol „%3“ hat keinen Namen. Tragen Sie den Namen in der Zeile danach ein.</translation>
    </message>
    <message>
        <source>The list file %1 is missing from the library folder %2</source>
        <translation>Die Listendatei %1 fehlt im Bibliotheksordner %2</translation>
    </message>
    <message>
        <source>The list files %1 are missing from the library folder %2</source>
        <translation>Die Listendateien %1 fehlen im Bibliotheksordner %2</translation>
    </message>
    <message>
        <source> or cannot be read, so &quot;%1&quot; was left as it was. Restore %2 from the program&apos;s library and try again.</source>
        <translation> oder lässt sich nicht lesen, daher blieb „%1“ unverändert. Stellen Sie %2 aus der Bibliothek des Programms wieder her und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>EquationTally</name>
    <message>
        <source>Slot %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
</context>
<context>
    <name>EquationTitle</name>
    <message>
        <source>The equation would be stored in the file &quot;%1&quot;, named by its key &quot;%2&quot; (the first four characters of its title), and that is no valid file name on Windows and Linux. Number the equation with digits and save it again.</source>
        <translation>Die Gleichung käme in die Datei „%1“, benannt nach ihrem Schlüssel „%2“ (den ersten vier Zeichen des Titels), und das ist unter Windows und Linux kein gültiger Dateiname. Nummerieren Sie die Gleichung mit Ziffern und speichern Sie sie erneut.</translation>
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
    <name>FileViewer</name>
    <message>
        <source> ... [%1 more characters not shown]</source>
        <translation> ... [%1 weitere Zeichen nicht gezeigt]</translation>
    </message>
    <message>
        <source>The last field of &quot;%1&quot; has no partner.</source>
        <translation>Das letzte Feld von „%1“ hat keinen Partner.</translation>
    </message>
</context>
<context>
    <name>FixedDataFolder</name>
    <message>
        <source>The data folder %1 could not be created, so nothing was written there. Check that the place is writable and try again.</source>
        <translation>Der Datenordner %1 ließ sich nicht anlegen, daher wurde dort nichts geschrieben. Prüfen Sie, ob der Ort beschreibbar ist, und versuchen Sie es erneut.</translation>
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
    <name>LanguageSwitch</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, written in that language, as the Language menu offers it to someone who reads it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LargerBalanceView</name>
    <message>
        <source>Balance sheet: bars</source>
        <translation>Bilanz: Balken</translation>
    </message>
    <message>
        <source>Balance sheet: molecules</source>
        <translation>Bilanz: Moleküle</translation>
    </message>
</context>
<context>
    <name>LibraryChangeSet</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 The save itself was written, but as long as that file is there the program takes the save for broken off and undoes it before the library is next changed. Delete the file to keep the save.</source>
        <translation>%1 Die Speicherung selbst wurde geschrieben, aber solange diese Datei da ist, hält das Programm sie für abgebrochen und nimmt sie vor der nächsten Änderung der Bibliothek zurück. Löschen Sie die Datei, um die Speicherung zu behalten.</translation>
    </message>
    <message>
        <source>%1 The files written before it (%2) could not be put back yet; the program puts them back as they were when it next starts or changes the library.</source>
        <translation>%1 Die davor geschriebenen Dateien (%2) ließen sich noch nicht zurücksetzen; das Programm stellt sie beim nächsten Start oder bei der nächsten Änderung der Bibliothek wieder her.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back as it was before.</source>
        <translation>%1 Nichts wurde gespeichert: %2 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back as they were before.</source>
        <translation>%1 Nichts wurde gespeichert: %2 wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 was put back. %3</source>
        <translation>%1 Nichts wurde gespeichert: %2 wurde zurückgesetzt. %3</translation>
    </message>
    <message>
        <source>%1 Nothing was saved: %2 were put back. %3</source>
        <translation>%1 Nichts wurde gespeichert: %2 wurden zurückgesetzt. %3</translation>
    </message>
</context>
<context>
    <name>LibraryFolder</name>
    <message>
        <source>&quot;%1&quot; in %2 is not a plain file (it may be a folder or a device), so the program does not use it. Put the file itself in its place.</source>
        <translation>„%1“ im %2 ist keine gewöhnliche Datei (vielleicht ein Ordner oder Gerät), daher verwendet das Programm sie nicht. Legen Sie die Datei selbst an ihre Stelle.</translation>
    </message>
    <message>
        <source>the library folder </source>
        <translation>Bibliotheksordner </translation>
    </message>
    <message>
        <source>the data folder </source>
        <translation>Datenordner </translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; does not name a file in %2. Its files are named without folders or drive letters.</source>
        <translation>Der Name „%1“ bezeichnet keine Datei im %2. Ihre Dateien heißen ohne Ordner und Laufwerksbuchstaben.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a file in %2: Windows keeps names such as CON, NUL and COM1 for devices and allows none of * ? &quot; &lt; &gt; | in a file name, nor a dot or blank at its end. Choose another name.</source>
        <translation>Der Name „%1“ taugt nicht für eine Datei im %2: Windows behält Namen wie CON, NUL und COM1 Geräten vor und erlaubt keines der Zeichen * ? &quot; &lt; &gt; | in einem Dateinamen, auch keinen Punkt oder Leerraum am Ende. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, which does not exist. Put the file itself in the folder in place of the link.</source>
        <translation>Die Datei „%1“ im %2 ist eine Verknüpfung zu %3, das es nicht gibt. Legen Sie statt der Verknüpfung die Datei selbst in den Ordner.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 is a link to %3, outside the folder, so the program does not use it. Put the file itself in the folder in place of the link.</source>
        <translation>Die Datei „%1“ im %2 ist eine Verknüpfung zu %3 außerhalb des Ordners, daher verwendet das Programm sie nicht. Legen Sie statt der Verknüpfung die Datei selbst in den Ordner.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing from %2 or cannot be read. %3</source>
        <translation>Die Datei „%1“ fehlt im %2 oder lässt sich nicht lesen. %3</translation>
    </message>
    <message>
        <source>Restore it from the program&apos;s library and try again.</source>
        <translation>Stellen Sie sie aus der Bibliothek des Programms wieder her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Check that it is there and can be read, and try again.</source>
        <translation>Prüfen Sie, ob sie da ist und sich lesen lässt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 holds %3 MB, far more than any library file (at most %4 MB), so it was not read. Replace it with the right file.</source>
        <translation>Die Datei „%1“ im %2 ist %3 MB groß, weit mehr als jede Bibliotheksdatei (höchstens %4 MB), daher wurde sie nicht gelesen. Ersetzen Sie sie durch die richtige Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be read to its end (%3), so none of it was used. Check the drive and try again.</source>
        <translation>Die Datei „%1“ im %2 ließ sich nicht bis zum Ende lesen (%3), daher wurde nichts davon verwendet. Prüfen Sie das Laufwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 changed while it was read, so none of it was used. Another program may be writing it: wait a moment and try again.</source>
        <translation>Die Datei „%1“ im %2 hat sich beim Lesen geändert, daher wurde nichts davon verwendet. Vielleicht schreibt ein anderes Programm sie: warten Sie kurz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> Nothing was added to it.</source>
        <translation> Nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be written (%3). Its old content is unchanged.</source>
        <translation>Die Datei „%1“ im %2 ließ sich nicht schreiben (%3). Ihr alter Inhalt ist unverändert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in %2 could not be deleted (%3).</source>
        <translation>Die Datei „%1“ im %2 ließ sich nicht löschen (%3).</translation>
    </message>
</context>
<context>
    <name>LibraryLocation</name>
    <message>
        <source>The equation library in %1 cannot be changed, and no copy of it could be made in %2: %3

Until then the program shows the library from %1, but a self test cannot start and library changes cannot be saved.</source>
        <translation>Die Gleichungsbibliothek in %1 lässt sich nicht ändern, und in %2 ließ sich keine Kopie anlegen: %3

Bis dahin zeigt das Programm die Bibliothek aus %1, aber ein Selbsttest kann nicht beginnen und Änderungen an der Bibliothek lassen sich nicht speichern.</translation>
    </message>
    <message>
        <source>it is a symbolic link (to %1), which the program does not follow. Delete the link to have the library copied there afresh, or put the folder of the library copy itself in its place, then start the program again.</source>
        <translation>es ist eine symbolische Verknüpfung (zu %1), der das Programm nicht folgt. Löschen Sie die Verknüpfung, damit die Bibliothek neu dorthin kopiert wird, oder legen Sie den Ordner der Kopie selbst an ihre Stelle, und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>a file of that name is in the way. Move that file elsewhere or delete it, then start the program again.</source>
        <translation>eine Datei dieses Namens ist im Weg. Verschieben oder löschen Sie sie und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link named like the folder the copy is made in, and the program does not follow it. Delete the link, then start the program again.</source>
        <translation>%1 ist eine symbolische Verknüpfung mit dem Namen des Ordners, in den kopiert wird, und das Programm folgt ihr nicht. Löschen Sie die Verknüpfung und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>no folder can be made there. Allow writing there, then start the program again.</source>
        <translation>dort lässt sich kein Ordner anlegen. Erlauben Sie das Schreiben dort und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2). Make room there or allow writing there, then start the program again.</source>
        <translation>„%1“ ließ sich nicht kopieren (%2). Schaffen Sie dort Platz oder erlauben Sie das Schreiben und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>the finished copy could not be put in place. Allow writing there, then start the program again.</source>
        <translation>die fertige Kopie ließ sich nicht an ihren Platz legen. Erlauben Sie das Schreiben dort und starten Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>LibraryLock</name>
    <message>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2. Check that the drive is not full and is still connected, and try again.</source>
        <translation>Nichts wurde geschrieben: die Sperre „%1“ ließ sich im %2 nicht erstellen. Prüfen Sie, ob das Laufwerk nicht voll und noch verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is being changed by %2, so nothing was written. Wait a moment and try again.</source>
        <translation>Der %1 wird gerade von %2 geändert, daher wurde nichts geschrieben. Warten Sie kurz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Nothing was written: the lock &quot;%1&quot; could not be made in %2 (%3). Check that the drive is not full and is still connected, and try again.</source>
        <translation>Nichts wurde geschrieben: die Sperre „%1“ ließ sich im %2 nicht erstellen (%3). Prüfen Sie, ob das Laufwerk nicht voll und noch verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Nothing was written: &quot;%1&quot; in %2 is %3, but it could not be removed. Delete &quot;%1&quot; from the folder and try again.</source>
        <translation>Nichts wurde geschrieben: „%1“ im %2 ist %3, ließ sich aber nicht entfernen. Löschen Sie „%1“ aus dem Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>a link, not a lock</source>
        <translation>eine Verknüpfung, keine Sperre</translation>
    </message>
    <message>
        <source>Nothing was written: %1 holds a folder &quot;%2&quot; with other files in it, where this program keeps its lock. Move that folder out of there and try again.</source>
        <translation>Nichts wurde geschrieben: Im %1 liegt ein Ordner „%2“ mit anderen Dateien darin, wo dieses Programm seine Sperre ablegt. Verschieben Sie diesen Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>a lock left behind by %1</source>
        <translation>eine von %1 hinterlassene Sperre</translation>
    </message>
    <message>
        <source>Nothing was written: %1 does not let this program create files in it, so nothing can be saved there. Ask for the folder to be made writable, or start the program with a library in a folder that takes changes.</source>
        <translation>Nichts wurde geschrieben: Im %1 darf dieses Programm keine Dateien anlegen, daher lässt sich dort nichts speichern. Lassen Sie den Ordner beschreibbar machen, oder starten Sie das Programm mit einer Bibliothek in einem Ordner, der Änderungen zulässt.</translation>
    </message>
</context>
<context>
    <name>LockNote</name>
    <message>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
    <message>
        <source>%1 (process %2 on the computer &quot;%3&quot;)</source>
        <translation>%1 (Prozess %2 auf dem Computer „%3“)</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>einem Programm</translation>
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
    <name>MasterListCheck</name>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2. &quot;Make Master 2&quot; builds it from the five list files.</source>
        <translation>Im Bibliotheksordner %2 gibt es kein „%1“. „Master 2 erstellen“ baut es aus den fünf Listendateien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds fewer than 13 fields or cannot be read</source>
        <translation>„%1“ hat weniger als 13 Felder oder lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>no record file &quot;%1&quot;</source>
        <translation>keine Gleichungsdatei „%1“</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot;: %3</source>
        <translation>Zeile %1 „%2“: %3</translation>
    </message>
    <message>
        <source>%1 of the %2 lines of &quot;%3&quot; name no complete equation record</source>
        <translation>%1 der %2 Zeilen von „%3“ nennen keine vollständige Gleichung</translation>
    </message>
    <message>
        <source>; the first %1 are</source>
        <translation>; die ersten %1 sind</translation>
    </message>
    <message>
        <source>
A line of hyphens is a separator that &quot;Make Master&quot; writes; &quot;Make Master 2&quot; writes the list without them.</source>
        <translation>
Eine Zeile aus Bindestrichen ist ein Trenner, den „Master erstellen“ schreibt; „Master 2 erstellen“ schreibt die Liste ohne sie.</translation>
    </message>
</context>
<context>
    <name>NamesFileOperations</name>
    <message>
        <source>The names file &quot;%1&quot; in %2 has an odd number of lines, so its last line &quot;%3&quot; has no partner. Each symbol needs its chemical name on the next line. Nothing was changed.</source>
        <translation>Die Namensdatei „%1“ in %2 hat eine ungerade Zahl von Zeilen, daher hat ihre letzte Zeile „%3“ keinen Partner. Jedes Symbol braucht seinen Namen in der nächsten Zeile. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>PercentChart</name>
    <message>
        <source>Percent of your tests, oldest first</source>
        <translation>Prozent deiner Tests, die ältesten zuerst</translation>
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
    <message>
        <source>1 hint so far</source>
        <translation>bisher 1 Tipp</translation>
    </message>
    <message>
        <source>%1 hints so far</source>
        <translation>bisher %1 Tipps</translation>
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
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>The next step for the numbers in the boxes (Alt+H)</source>
        <translation>Der nächste Schritt für die Zahlen in den Feldern (Alt+T)</translation>
    </message>
</context>
<context>
    <name>PrintedLists</name>
    <message>
        <source>Print Equations</source>
        <translation>Gleichungen drucken</translation>
    </message>
    <message>
        <source>The master list &quot;master.txt&quot; is missing from the library folder %1 or cannot be read, so nothing was printed. Build it with &quot;Make Master&quot; and print the equations again.</source>
        <translation>Die Masterliste „master.txt“ fehlt im Bibliotheksordner %1 oder lässt sich nicht lesen, daher wurde nichts gedruckt. Erstellen Sie sie mit „Master erstellen“ und drucken Sie die Gleichungen erneut.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> Nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>Your are about to print the equations 

</source>
        <translation>Sie drucken gleich die Gleichungen 

</translation>
    </message>
    <message>
        <source>

Do you really want to print </source>
        <translation>

Wirklich drucken? </translation>
    </message>
    <message>
        <source>Is the printer on</source>
        <translation>Ist der Drucker eingeschaltet?</translation>
    </message>
    <message>
        <source>Turn the printer on</source>
        <translation>Schalten Sie den Drucker ein</translation>
    </message>
</context>
<context>
    <name>PrintoutDelivery</name>
    <message>
        <source>No printer is installed on this computer, so nothing can be printed.

Do you want to save the printout as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher lässt sich nichts drucken.

Möchten Sie den Ausdruck stattdessen als PDF-Datei speichern?</translation>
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
        <translation>Seite %1 von %2 ließ sich nicht drucken: der Drucker meldete einen Fehler. Prüfen Sie den Drucker und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>Save the printout as a PDF file</source>
        <translation>Ausdruck als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2). Choose another folder or name and save again.</source>
        <translation>Die PDF-Datei %1 ließ sich nicht schreiben (%2). Wählen Sie einen anderen Ordner oder Namen und speichern Sie erneut.</translation>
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
    <name>ResultsDialog</name>
    <message>
        <source>Results of %1</source>
        <translation>Ergebnisse von %1</translation>
    </message>
    <message>
        <source>No finished test of %1 is recorded yet.</source>
        <translation>Von %1 ist noch kein abgeschlossener Test gespeichert.</translation>
    </message>
    <message>
        <source>The tests of %1, the newest last.</source>
        <translation>Die Tests von %1, der neueste zuletzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the record hold no test and are left out.</source>
        <translation>
            <numerusform>%n Zeile des Protokolls enthält keinen Test und wird ausgelassen.</numerusform>
            <numerusform>%n Zeilen des Protokolls enthalten keinen Test und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your tests</source>
        <translation>Deine Tests</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Questions</source>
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
        <source>Types</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Wrong questions</source>
        <translation>Falsche Fragen</translation>
    </message>
</context>
<context>
    <name>ResultsRecord</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>the folder %1 is not there or cannot be reached</source>
        <translation>den Ordner %1 gibt es nicht, oder er ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Your record of tests %1 cannot be read: %2</source>
        <translation>Dein Testprotokoll %1 lässt sich nicht lesen: %2</translation>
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
    <name>SelfTestSession</name>
    <message>
        <source>The equation lists hold no equations, so there is nothing to test. Add equations to the library and click Start again.</source>
        <translation>Die Gleichungslisten enthalten keine Gleichungen, daher gibt es nichts zu testen. Fügen Sie der Bibliothek Gleichungen hinzu und klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>Question %1 of the test cannot be shown: its equation file &quot;%2&quot; is missing from the library folder %3.</source>
        <translation>Frage %1 des Tests lässt sich nicht zeigen: ihre Gleichungsdatei „%2“ fehlt im Bibliotheksordner %3.</translation>
    </message>
    <message>
        <source> The test has been stopped; click Start to begin a new one.</source>
        <translation> Der Test wurde abgebrochen; klicke auf Start, um einen neuen zu beginnen.</translation>
    </message>
    <message>
        <source>No type of equation is ticked, so there is nothing to test. Tick at least one type and click Start again.</source>
        <translation>Kein Gleichungstyp ist angekreuzt, daher gibt es nichts zu testen. Kreuze mindestens einen Typ an und klicke erneut auf Start.</translation>
    </message>
    <message>
        <source>The ticked types (%1) hold no equations, so there is nothing to test. Tick a type that has equations and click Start again.</source>
        <translation>Die angekreuzten Typen (%1) enthalten keine Gleichungen, daher gibt es nichts zu testen. Kreuze einen Typ mit Gleichungen an und klicke erneut auf Start.</translation>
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
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Types of equation</source>
        <translation>Gleichungstypen</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>your own record in %1 (%2)</source>
        <translation>dein eigenes Protokoll in %1 (%2)</translation>
    </message>
    <message>
        <source>the class&apos;s record in %1 (%2)</source>
        <translation>das Protokoll der Klasse in %1 (%2)</translation>
    </message>
    <message>
        <source>This test could not be added to %1. The test itself counts and its summary is on screen: print it, or save it as a PDF, to keep it.</source>
        <translation>Dieser Test ließ sich nicht eintragen: %1. Der Test selbst zählt, und seine Übersicht steht auf dem Bildschirm: drucke sie oder speichere sie als PDF, um sie zu behalten.</translation>
    </message>
    <message>
        <source> or to </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Set by your teacher for this computer</source>
        <translation>Von deiner Lehrkraft für diesen Computer festgelegt</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Test summary</source>
        <translation>Testübersicht</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Fragen des Tests</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>SummaryPrintout</name>
    <message>
        <source>Self Test summary</source>
        <translation>Selbsttest – Übersicht</translation>
    </message>
    <message>
        <source>Self Test summary %1</source>
        <translation>Selbsttest-Übersicht %1</translation>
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
    <name>TestSummary</name>
    <message>
        <source>Date and time: %1</source>
        <translation>Datum und Uhrzeit: %1</translation>
    </message>
    <message>
        <source>Name: %1    Computer: %2</source>
        <translation>Name: %1    Computer: %2</translation>
    </message>
    <message>
        <source>Types: %1</source>
        <translation>Typen: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Questions: %1    Correct: %2    Wrong: %3    Percent: %4</source>
        <translation>Fragen: %1    Richtig: %2    Falsch: %3    Prozent: %4</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Deine Eingabe</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Lösung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Warum?</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>opened</source>
        <translation>geöffnet</translation>
    </message>
</context>
<context>
    <name>TypedField</name>
    <message>
        <source>holds a line break, and a box gives one line of a library file. Type its text on one line.</source>
        <translation>enthält einen Zeilenumbruch, und ein Feld ergibt eine Zeile einer Bibliotheksdatei. Schreiben Sie den Text in eine Zeile.</translation>
    </message>
    <message>
        <source>holds a tab, which the library&apos;s files cannot keep. Type a blank instead.</source>
        <translation>enthält einen Tabulator, den die Bibliotheksdateien nicht aufnehmen können. Schreiben Sie stattdessen ein Leerzeichen.</translation>
    </message>
    <message>
        <source>holds the invisible control character %1, which the library&apos;s files cannot keep. Clear the box and type its text again.</source>
        <translation>enthält das unsichtbare Steuerzeichen %1, das die Bibliotheksdateien nicht aufnehmen können. Leeren Sie das Feld und schreiben Sie den Text neu.</translation>
    </message>
    <message>
        <source>holds a comma, and the library&apos;s files end a field at every comma. Leave the comma out; write a name without one, such as &quot;ethylene dibromide&quot; for 1,2-dibromoethane.</source>
        <translation>enthält ein Komma, und die Bibliotheksdateien beenden an jedem Komma ein Feld. Lassen Sie das Komma weg; schreiben Sie einen Namen ohne Komma, etwa „Ethylendibromid“ für 1,2-Dibromethan.</translation>
    </message>
    <message>
        <source>holds a double quote (&quot;), which the library&apos;s files read as the edge of a field. Type a single quote (&apos;) instead.</source>
        <translation>enthält ein doppeltes Anführungszeichen (&quot;), das die Bibliotheksdateien als Feldgrenze lesen. Schreiben Sie stattdessen ein einfaches (&apos;).</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; (%2), which the library&apos;s files cannot keep: they hold only the letters and signs of Western European text (Windows-1252). Write it with those, or leave it out.</source>
        <translation>enthält „%1“ (%2), das die Bibliotheksdateien nicht aufnehmen können: sie kennen nur die Buchstaben und Zeichen westeuropäischer Texte (Windows-1252). Schreiben Sie es damit oder lassen Sie es weg.</translation>
    </message>
</context>
<context>
    <name>UtilitySession</name>
    <message>
        <source>There is no &quot;%1&quot; in the data folder %2, so no backup was made. &quot;File Info&quot; adds pairs to that file.</source>
        <translation>Im Datenordner %2 gibt es kein „%1“, daher wurde keine Sicherung angelegt. „Eintragen“ fügt dieser Datei Paare hinzu.</translation>
    </message>
    <message>
        <source>File copies</source>
        <translation>Datei kopiert</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2, so &quot;%3&quot; was left as it was. &quot;Make Name BAK&quot; writes its backup into the data folder %4: copy it from there into the library folder to restore it.</source>
        <translation>Im Bibliotheksordner %2 gibt es kein „%1“, daher blieb „%3“ unverändert. „Namen sichern“ schreibt seine Sicherung in den Datenordner %4: kopieren Sie sie von dort in den Bibliotheksordner, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; in the library folder %2 is empty, so &quot;%3&quot; was left as it was.</source>
        <translation>Die Sicherung „%1“ im Bibliotheksordner %2 ist leer, daher blieb „%3“ unverändert.</translation>
    </message>
    <message>
        <source>File restored</source>
        <translation>Datei wiederhergestellt</translation>
    </message>
    <message>
        <source>The Symbol box</source>
        <translation>Das Feld Symbol</translation>
    </message>
    <message>
        <source>The Name box</source>
        <translation>Das Feld Name</translation>
    </message>
    <message>
        <source>Input the information</source>
        <translation>Geben Sie die Angaben ein</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the library folder %2 yet. &quot;Sort Name  File&quot; with &quot;Symbol&quot; chosen writes it.</source>
        <translation>Im Bibliotheksordner %2 gibt es noch kein „%1“. „Sortieren“ mit gewähltem „Symbol“ schreibt es.</translation>
    </message>
    <message>
        <source>done 1</source>
        <translation>fertig 1</translation>
    </message>
    <message>
        <source>end search</source>
        <translation>Suche beendet</translation>
    </message>
    <message>
        <source>finished search **&quot;</source>
        <translation>Suche abgeschlossen</translation>
    </message>
    <message>
        <source>Check file name</source>
        <translation>Prüfen Sie den Dateinamen</translation>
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
