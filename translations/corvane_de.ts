<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Written by the Corvane developers
Published as free software
Write to the project&apos;s issue tracker</source>
        <translation>Geschrieben von den Corvane-Entwicklern
Veröffentlicht als freie Software
Schreiben Sie an den Issue-Tracker des Projekts</translation>
    </message>
    <message>
        <source>Let&apos;s Play!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>This program may be copied and given away freely.
It comes with no warranty of any kind.</source>
        <translation>Darf frei kopiert und weitergegeben werden.
Ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Card artwork drawn for Corvane</source>
        <translation>Kartenbilder für Corvane gezeichnet</translation>
    </message>
    <message>
        <source>Artwork made by the program&apos;s own generators</source>
        <translation>Bilder aus den Generatoren des Programms</translation>
    </message>
</context>
<context>
    <name>CCardThemeDlg</name>
    <message>
        <source>Card Theme</source>
        <translation>Kartendesign</translation>
    </message>
    <message>
        <source>Looking for card themes…</source>
        <translation>Kartendesigns werden gesucht…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The built-in cards</source>
        <translation>Die eingebauten Karten</translation>
    </message>
</context>
<context>
    <name>CHowToPlayDlg</name>
    <message>
        <source>The goal of Corvane is to arrange the cards into the four suits, hearts, spades, diamonds, and clubs, in the order of Ace, 2, 3, ... Queen, King.  The four areas at the top corners of the screen are where you want to move the cards.</source>
        <translation>Ziel von Corvane ist es, die Karten nach den vier Farben Herz, Pik, Karo und Kreuz zu ordnen, in der Reihenfolge Ass, 2, 3, ... Dame, König.  Die Karten sollen auf die vier Plätze in den oberen Ecken des Bildschirms gebracht werden.</translation>
    </message>
    <message>
        <source>To move the cards to these areas, you can rearrange the cards on the playing area according to a few rules:</source>
        <translation>Um die Karten dorthin zu bringen, können Sie die Karten auf dem Spielfeld nach ein paar Regeln umordnen:</translation>
    </message>
    <message>
        <source>1) you can only move a card onto the next higher card in the same suit</source>
        <translation>1) eine Karte darf nur auf die nächsthöhere Karte derselben Farbe gelegt werden</translation>
    </message>
    <message>
        <source>2) you can only move groups of cards if they are in the correct order and are all in the same suit</source>
        <translation>2) Gruppen von Karten dürfen nur bewegt werden, wenn sie in der richtigen Reihenfolge liegen und alle dieselbe Farbe haben</translation>
    </message>
    <message>
        <source>3) you can only place a King into a blank space on the playing field</source>
        <translation>3) auf einen leeren Platz im Spielfeld darf nur ein König gelegt werden</translation>
    </message>
    <message>
        <source>4) you can only put one card a time into each of the white workspaces at the top center of the screen</source>
        <translation>4) in jede der weißen Ablagen oben in der Mitte des Bildschirms passt jeweils nur eine Karte</translation>
    </message>
    <message>
        <source>Also, when you are moving a group of cards, you can only move as many cards as there are free workspaces + 1, so, you can move a maximum of 5 cards at a time if there are no cards in the workspaces.</source>
        <translation>Außerdem können Sie beim Bewegen einer Gruppe nur so viele Karten bewegen, wie es freie Ablagen + 1 gibt; liegen also keine Karten in den Ablagen, können Sie höchstens 5 Karten auf einmal bewegen.</translation>
    </message>
    <message>
        <source>Don&apos;t let these rules intimidate you, the game is very easy to play, and if you watch the status bar at the bottom of the window you will see messages explaining why a move didn&apos;t work.</source>
        <translation>Lassen Sie sich von diesen Regeln nicht einschüchtern: Das Spiel ist ganz leicht, und wenn Sie auf die Statusleiste am unteren Rand des Fensters achten, sehen Sie Meldungen, die erklären, warum ein Zug nicht geklappt hat.</translation>
    </message>
    <message>
        <source>Enjoy the game!  But a word of warning, this game is very addictive!</source>
        <translation>Viel Spaß beim Spielen!  Aber eine Warnung vorweg: Dieses Spiel macht süchtig!</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Corvane Solitaire</source>
        <translation>Corvane Solitär</translation>
    </message>
</context>
<context>
    <name>CMoreWindowsDlg</name>
    <message>
        <source>Select Window</source>
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CNewGameByNumberDlg</name>
    <message>
        <source>New Game by Number</source>
        <translation>Neues Spiel nach Nummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Game Number:</source>
        <translation>Spielnummer:</translation>
    </message>
    <message>
        <source>Please enter the game number you wish to play.</source>
        <translation>Bitte die gewünschte Spielnummer eingeben.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
</context>
<context>
    <name>CScoreHistoryDlg</name>
    <message>
        <source>Score History</source>
        <translation>Punkteverlauf</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Gewonnene Spiele:</translation>
    </message>
    <message>
        <source>Games Lost:</source>
        <translation>Verlorene Spiele:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Longest Winning Streak:</source>
        <translation>Längste Gewinnserie:</translation>
    </message>
    <message>
        <source>Longest Losing Streak:</source>
        <translation>Längste Verlustserie:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>&amp;Open the deal</source>
        <translation>&amp;Spiel öffnen</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Delete log...</source>
        <translation>Protokoll &amp;löschen...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost by abort</source>
        <translation>Verloren durch Abbruch</translation>
    </message>
    <message>
        <source>Lost by closing</source>
        <translation>Verloren durch Schließen</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>Noch offen</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading the log...</source>
        <translation>Das Protokoll wird gelesen...</translation>
    </message>
    <message>
        <source>No game log is kept in this run.</source>
        <translation>In diesem Lauf wird kein Spielprotokoll geführt.</translation>
    </message>
    <message>
        <source>The charts cannot be shown: %1 is missing.</source>
        <translation>Die Diagramme können nicht gezeigt werden: %1 fehlt.</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>&amp;Win rate</source>
        <translation>&amp;Gewinnrate</translation>
    </message>
    <message>
        <source>S&amp;treaks</source>
        <translation>Se&amp;rien</translation>
    </message>
    <message>
        <source>&amp;Moves</source>
        <translation>&amp;Züge</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 won (%3 of those finished), %4 lost, %5 still open.</source>
        <translation>%1: %2 gewonnen (%3 der beendeten), %4 verloren, %5 noch offen.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Delete the log of every game? The score history stays as it is.</source>
        <translation>Das Protokoll aller Spiele löschen? Der Punkteverlauf bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Exporting the log to %1...</source>
        <translation>Das Protokoll wird nach %1 exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>CardDecks</name>
    <message>
        <source>The card theme %1 cannot be drawn any more; the built-in cards are shown.</source>
        <translation>Das Kartendesign %1 kann nicht mehr gezeichnet werden; die eingebauten Karten werden gezeigt.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>the Ace of %1</source>
        <translation>das %1-Ass</translation>
    </message>
    <message>
        <source>the Jack of %1</source>
        <translation>der %1-Bube</translation>
    </message>
    <message>
        <source>the Queen of %1</source>
        <translation>die %1-Dame</translation>
    </message>
    <message>
        <source>the King of %1</source>
        <translation>der %1-König</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation>die %2-%1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>the key of a card theme&apos;s name in this language, as Name[de]</comment>
        <translation>Name[de]</translation>
    </message>
    <message>
        <source>Ace of %1</source>
        <translation>%1-Ass</translation>
    </message>
    <message>
        <source>Jack of %1</source>
        <translation>%1-Bube</translation>
    </message>
    <message>
        <source>Queen of %1</source>
        <translation>%1-Dame</translation>
    </message>
    <message>
        <source>King of %1</source>
        <translation>%1-König</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>the Ace of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>das %1-Ass</translation>
    </message>
    <message>
        <source>the Jack of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>den %1-Buben</translation>
    </message>
    <message>
        <source>the Queen of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>die %1-Dame</translation>
    </message>
    <message>
        <source>the King of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>den %1-König</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <comment>the card moved or moved onto</comment>
        <translation>die %2-%1</translation>
    </message>
    <message>
        <source>the Ace of %1</source>
        <comment>after from</comment>
        <translation>dem %1-Ass</translation>
    </message>
    <message>
        <source>the Jack of %1</source>
        <comment>after from</comment>
        <translation>dem %1-Buben</translation>
    </message>
    <message>
        <source>the Queen of %1</source>
        <comment>after from</comment>
        <translation>der %1-Dame</translation>
    </message>
    <message>
        <source>the King of %1</source>
        <comment>after from</comment>
        <translation>dem %1-König</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <comment>after from</comment>
        <translation>der %2-%1</translation>
    </message>
</context>
<context>
    <name>GameLogTableModel</name>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost by abort</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>lost by closing</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>noch offen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Ausgeteilt</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gewinnbar</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Vorgeführt</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>the run from %1</source>
        <translation>die Folge ab %1</translation>
    </message>
    <message>
        <source>Hint: move %1 home.</source>
        <translation>Tipp: Legen Sie %1 auf den Zielstapel.</translation>
    </message>
    <message>
        <source>Hint: move %1 to a free workspace.</source>
        <translation>Tipp: Legen Sie %1 in eine freie Ablage.</translation>
    </message>
    <message>
        <source>Hint: move %1 to the empty column.</source>
        <translation>Tipp: Legen Sie %1 in die leere Spalte.</translation>
    </message>
    <message>
        <source>Hint: move %1 onto %2.</source>
        <translation>Tipp: Legen Sie %1 auf %2.</translation>
    </message>
    <message>
        <source>Still thinking…</source>
        <translation>Denke noch nach…</translation>
    </message>
    <message>
        <source>This game cannot be won.</source>
        <translation>Dieses Spiel ist nicht zu gewinnen.</translation>
    </message>
    <message>
        <source>This game can no longer be won: it was lost at move %1.</source>
        <translation>Dieses Spiel ist nicht mehr zu gewinnen: Es wurde bei Zug %1 verloren.</translation>
    </message>
    <message>
        <source>The solver could not decide this game.</source>
        <translation>Der Löser konnte dieses Spiel nicht entscheiden.</translation>
    </message>
    <message>
        <source>Every card is home.</source>
        <translation>Alle Karten liegen auf den Zielstapeln.</translation>
    </message>
</context>
<context>
    <name>JournalKeeper</name>
    <message>
        <source>The journal of open games %1 is damaged, so the games saved at the last exit are opened; the file is left as it is, and this run keeps no journal.</source>
        <translation>Das Journal der offenen Spiele %1 ist beschädigt, daher werden die beim letzten Beenden gespeicherten Spiele geöffnet; die Datei bleibt unverändert, und dieser Lauf führt kein Journal.</translation>
    </message>
    <message>
        <source>The journal of open games %1 was written by a newer version of Corvane, so the games saved at the last exit are opened; the file is left as it is, and this run keeps no journal.</source>
        <translation>Das Journal der offenen Spiele %1 wurde von einer neueren Version von Corvane geschrieben, daher werden die beim letzten Beenden gespeicherten Spiele geöffnet; die Datei bleibt unverändert, und dieser Lauf führt kein Journal.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Won Games</source>
        <translation>&amp;Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Select &amp;Card Back</source>
        <translation>&amp;Kartenrückseite wählen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game (Random Deck)</source>
        <translation>&amp;Neues Spiel (zufälliges Blatt)</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>New Game (by Number)</source>
        <translation>Neues Spiel (nach Nummer)</translation>
    </message>
    <message>
        <source>&amp;Abort This Game...</source>
        <translation>Dieses Spiel &amp;abbrechen...</translation>
    </message>
    <message>
        <source>Abort this game</source>
        <translation>Dieses Spiel abbrechen</translation>
    </message>
    <message>
        <source>&amp;Start Game Over</source>
        <translation>Spiel von &amp;vorn beginnen</translation>
    </message>
    <message>
        <source>Reset the current game back to the beginning</source>
        <translation>Das aktuelle Spiel auf den Anfang zurücksetzen</translation>
    </message>
    <message>
        <source>Show Score &amp;History...</source>
        <translation>&amp;Punkteverlauf anzeigen...</translation>
    </message>
    <message>
        <source>Show the score history</source>
        <translation>Den Punkteverlauf anzeigen</translation>
    </message>
    <message>
        <source>&amp;Clear Score History...</source>
        <translation>Punkteverlauf &amp;löschen...</translation>
    </message>
    <message>
        <source>Clear the score history</source>
        <translation>Den Punkteverlauf löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; all games are automatically saved</source>
        <translation>Das Programm beenden; alle Spiele werden automatisch gespeichert</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zug &amp;rückgängig</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Zug rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>Zug &amp;wiederholen</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show the next move of a winning line</source>
        <translation>Den nächsten Zug eines gewinnenden Wegs zeigen</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>&amp;Automatisch spielen</translation>
    </message>
    <message>
        <source>Toggle automatic card movement on/off</source>
        <translation>Automatisches Ziehen der Karten ein/aus</translation>
    </message>
    <message>
        <source>Auto &amp;Play Animation</source>
        <translation>Automatisch spielen mit A&amp;nimation</translation>
    </message>
    <message>
        <source>Auto play movement animation toggle (turn off for slow systems)</source>
        <translation>Animation beim automatischen Spielen ein/aus (auf langsamen Rechnern ausschalten)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Toggle game sound on/off</source>
        <translation>Spielgeräusche ein/aus</translation>
    </message>
    <message>
        <source>&amp;Keep Until Exit</source>
        <translation>&amp;Bis zum Beenden behalten</translation>
    </message>
    <message>
        <source>Keeps won games around until program exit</source>
        <translation>Behält gewonnene Spiele bis zum Ende des Programms</translation>
    </message>
    <message>
        <source>&amp;Auto Close</source>
        <translation>&amp;Automatisch schließen</translation>
    </message>
    <message>
        <source>Automatically close a game that has been won</source>
        <translation>Ein gewonnenes Spiel automatisch schließen</translation>
    </message>
    <message>
        <source>&amp;Close and Begin New</source>
        <translation>Schließen und &amp;neu beginnen</translation>
    </message>
    <message>
        <source>Automatically close a won game and begin a new game</source>
        <translation>Ein gewonnenes Spiel automatisch schließen und ein neues beginnen</translation>
    </message>
    <message>
        <source>S&amp;mall Deck</source>
        <translation>K&amp;leine Karten</translation>
    </message>
    <message>
        <source>Use small card images</source>
        <translation>Kleine Kartenbilder verwenden</translation>
    </message>
    <message>
        <source>&amp;Large Deck</source>
        <translation>G&amp;roße Karten</translation>
    </message>
    <message>
        <source>Use large card images (for resolutions 800x600 and up)</source>
        <translation>Große Kartenbilder verwenden (ab einer Auflösung von 800x600)</translation>
    </message>
    <message>
        <source>&amp;Corvane</source>
        <translation>&amp;Corvane</translation>
    </message>
    <message>
        <source>Corvane card back (try at different times of day!)</source>
        <translation>Corvane-Rückseite (zu verschiedenen Tageszeiten ausprobieren!)</translation>
    </message>
    <message>
        <source>Traditional &amp;1</source>
        <translation>Traditionell &amp;1</translation>
    </message>
    <message>
        <source>A traditional card back</source>
        <translation>Eine traditionelle Kartenrückseite</translation>
    </message>
    <message>
        <source>Traditional &amp;2</source>
        <translation>Traditionell &amp;2</translation>
    </message>
    <message>
        <source>&amp;Marbles</source>
        <translation>&amp;Murmeln</translation>
    </message>
    <message>
        <source>A card back of marbles</source>
        <translation>Eine Kartenrückseite mit Murmeln</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>&amp;Blasen</translation>
    </message>
    <message>
        <source>A card back with dark bubbles</source>
        <translation>Eine Kartenrückseite mit dunklen Blasen</translation>
    </message>
    <message>
        <source>Show &amp;Verdict</source>
        <translation>&amp;Urteil anzeigen</translation>
    </message>
    <message>
        <source>Show in the status bar whether the game can still be won</source>
        <translation>In der Statusleiste zeigen, ob das Spiel noch zu gewinnen ist</translation>
    </message>
    <message>
        <source>&amp;Deal Winnable Games Only</source>
        <translation>Nur ge&amp;winnbare Spiele austeilen</translation>
    </message>
    <message>
        <source>Deal only games the solver has proven winnable</source>
        <translation>Nur Spiele austeilen, deren Gewinnbarkeit der Löser bewiesen hat</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>&amp;Vierfarbiges Blatt</translation>
    </message>
    <message>
        <source>Draw Diamonds in blue and Clubs in green</source>
        <translation>Karo in Blau und Kreuz in Grün zeichnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Fenster nebeneinander anordnen, ohne Überlappung</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Symbole am unteren Rand des Fensters anordnen</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>Show Help file contents</source>
        <translation>Den Inhalt der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>How To &amp;Play...</source>
        <translation>&amp;Spielanleitung...</translation>
    </message>
    <message>
        <source>Instructions on how to play Corvane</source>
        <translation>Anleitung zum Spielen von Corvane</translation>
    </message>
    <message>
        <source>&amp;About Corvane...</source>
        <translation>Ü&amp;ber Corvane...</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>Show the log of every game with its statistics and charts</source>
        <translation>Das Protokoll aller Spiele mit Statistik und Diagrammen anzeigen</translation>
    </message>
    <message>
        <source>Undo to &amp;Last Winnable Position</source>
        <translation>Bis zur letzten &amp;gewinnbaren Stellung zurück</translation>
    </message>
    <message>
        <source>Undo the moves back to just before the one that lost the game</source>
        <translation>Die Züge bis kurz vor dem zurücknehmen, der das Spiel verloren hat</translation>
    </message>
    <message>
        <source>Show &amp;Me</source>
        <translation>&amp;Vorführen</translation>
    </message>
    <message>
        <source>Play the rest of a winning line, a move at a time; any key stops it</source>
        <translation>Den Rest eines gewinnenden Wegs Zug für Zug spielen; jede Taste hält an</translation>
    </message>
    <message>
        <source>Warn &amp;Before Losing Moves</source>
        <translation>Vor verlierenden &amp;Zügen warnen</translation>
    </message>
    <message>
        <source>Refuse once a move that would lose a game that can still be won</source>
        <translation>Einen Zug, der ein noch gewinnbares Spiel verlieren würde, einmal abweisen</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Weitere Fenster...</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
    <message>
        <source>F&amp;it Cards to Window</source>
        <translation>Karten an &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Size the cards of each game window to fill it</source>
        <translation>Die Karten jedes Spielfensters so groß zeichnen, dass sie es ausfüllen</translation>
    </message>
    <message>
        <source>Card &amp;Theme...</source>
        <translation>Karten&amp;design...</translation>
    </message>
    <message>
        <source>Draw the cards in one of the card themes installed on the desktop</source>
        <translation>Die Karten in einem der auf dem Desktop installierten Kartendesigns zeichnen</translation>
    </message>
    <message>
        <source>Only the built-in cards come in four colours: choose Corvane under Card Theme</source>
        <translation>Nur die eingebauten Karten gibt es vierfarbig: unter Kartendesign Corvane wählen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Das Fenster auf normale Größe zurücksetzen</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Die Position des Fensters ändern</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Die Größe des Fensters ändern</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Das Fenster zu einem Symbol verkleinern</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Das Fenster auf volle Größe vergrößern</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Das aktive Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Clear the High Score history?</source>
        <translation>Den Punkteverlauf löschen?</translation>
    </message>
    <message>
        <source>Missing Help File!</source>
        <translation>Die Hilfedatei fehlt!</translation>
    </message>
    <message>
        <source>Sorry, You must have a display size of 800x600 or larger to use this feature</source>
        <translation>Diese Funktion braucht leider eine Bildschirmgröße von mindestens 800x600</translation>
    </message>
    <message>
        <source>Too many open games already.  Abort some games first.</source>
        <translation>Es sind schon zu viele Spiele offen.  Brechen Sie zuerst einige Spiele ab.</translation>
    </message>
    <message>
        <source>Abort this game?</source>
        <translation>Dieses Spiel abbrechen?</translation>
    </message>
    <message>
        <source>Sorry, not enough memory</source>
        <translation>Leider nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Corvane could not save your games: %1</source>
        <translation>Corvane konnte Ihre Spiele nicht speichern: %1</translation>
    </message>
    <message>
        <source>There was not enough memory to load some/all sounds</source>
        <translation>Der Arbeitsspeicher reichte nicht, um einige oder alle Klänge zu laden</translation>
    </message>
    <message>
        <source>Unable to initialize card deck</source>
        <translation>Das Kartenblatt kann nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>Unable to load any card backs!</source>
        <translation>Es kann keine Kartenrückseite geladen werden!</translation>
    </message>
    <message>
        <source>The log could not be written to %1.

%2</source>
        <translation>Das Protokoll konnte nicht nach %1 geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>1 saved game was not reopened: its table is not one deck of 52 cards. It is left in the profile as it was.</source>
        <translation>1 gespeichertes Spiel wurde nicht wieder geöffnet: Sein Tisch besteht nicht aus genau einem Blatt mit 52 Karten. Es bleibt unverändert im Profil.</translation>
    </message>
    <message>
        <source>Corvane is already running with this profile, but it does not answer. Close that copy, then start Corvane again.</source>
        <translation>Corvane läuft bereits mit diesem Profil, antwortet aber nicht. Schließen Sie dieses Corvane und starten Sie Corvane dann erneut.</translation>
    </message>
    <message>
        <source>The game log %1 is damaged, so this run keeps no log; the file is left as it is (move it away to start a new log).

%2</source>
        <translation>Das Spielprotokoll %1 ist beschädigt, daher führt dieser Lauf kein Protokoll; die Datei bleibt unverändert (verschieben Sie sie, um ein neues Protokoll zu beginnen).

%2</translation>
    </message>
    <message>
        <source>The game log %1 was written by a newer version of Corvane, so this run keeps no log.</source>
        <translation>Das Spielprotokoll %1 wurde von einer neueren Version von Corvane geschrieben, daher führt dieser Lauf kein Protokoll.</translation>
    </message>
    <message>
        <source>The game log %1 cannot be opened, so this run keeps no log.

%2</source>
        <translation>Das Spielprotokoll %1 kann nicht geöffnet werden, daher führt dieser Lauf kein Protokoll.

%2</translation>
    </message>
    <message>
        <source>The game log %1 was deleted while Corvane was using it; a new log is started there.</source>
        <translation>Das Spielprotokoll %1 wurde gelöscht, während Corvane es benutzte; dort wird ein neues Protokoll begonnen.</translation>
    </message>
    <message>
        <source>The game log %1 was replaced while Corvane was using it; the new file is used from now on.</source>
        <translation>Das Spielprotokoll %1 wurde ersetzt, während Corvane es benutzte; von jetzt an wird die neue Datei verwendet.</translation>
    </message>
    <message>
        <source>The game log %1 was emptied while Corvane was using it; a new log is started there.</source>
        <translation>Das Spielprotokoll %1 wurde geleert, während Corvane es benutzte; dort wird ein neues Protokoll begonnen.</translation>
    </message>
    <message>
        <source>The game log %1 was overwritten while Corvane was using it.</source>
        <translation>Das Spielprotokoll %1 wurde überschrieben, während Corvane es benutzte.</translation>
    </message>
    <message>
        <source>The game log %1 was still being written when Corvane ended; its last changes may be lost.</source>
        <translation>Das Spielprotokoll %1 wurde noch geschrieben, als Corvane endete; seine letzten Änderungen sind vielleicht verloren.</translation>
    </message>
    <message>
        <source>The game log %1 cannot be written; Corvane keeps the changes and tries again with the next one.

%2</source>
        <translation>Das Spielprotokoll %1 kann nicht geschrieben werden; Corvane behält die Änderungen und versucht es mit der nächsten erneut.

%2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Es wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>The log is not open.</source>
        <translation>Das Protokoll ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Corvane cannot write its journal of the open games, so a crash now would lose the moves made since.

%1</source>
        <translation>Corvane kann sein Journal der offenen Spiele nicht schreiben; ein Absturz würde jetzt die seitdem gemachten Züge verlieren.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games were not reopened: their tables are not one deck of 52 cards. They are left in the profile as they were.</source>
        <translation>
            <numerusform>%n gespeichertes Spiel wurde nicht wieder geöffnet: Sein Tisch besteht nicht aus genau einem Blatt mit 52 Karten. Es bleibt unverändert im Profil.</numerusform>
            <numerusform>%n gespeicherte Spiele wurden nicht wieder geöffnet: Ihre Tische bestehen nicht aus genau einem Blatt mit 52 Karten. Sie bleiben unverändert im Profil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game log %1 could not be written at exit: %n changes are lost.

%2</source>
        <translation>
            <numerusform>Das Spielprotokoll %1 konnte beim Beenden nicht geschrieben werden: %n Änderung geht verloren.

%2</numerusform>
            <numerusform>Das Spielprotokoll %1 konnte beim Beenden nicht geschrieben werden: %n Änderungen gehen verloren.

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Corvane was not closed properly; your games were brought back.</source>
        <translation>Corvane wurde nicht richtig beendet; Ihre Spiele wurden zurückgeholt.</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Beim Lesen der Schemaversion</translation>
    </message>
    <message>
        <source>Checking the file</source>
        <translation>Beim Prüfen der Datei</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Beim Schreiben</translation>
    </message>
    <message>
        <source>Starting a change</source>
        <translation>Beim Beginnen einer Änderung</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>Der SQLite-Treiber liefert keinen Verbindungs-Handle.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>No destination for cards was found.</source>
        <translation>Für die Karten wurde kein Ziel gefunden.</translation>
    </message>
    <message>
        <source>A card is already there.</source>
        <translation>Dort liegt schon eine Karte.</translation>
    </message>
    <message>
        <source>Can only move a King into an empty play area.</source>
        <translation>Nur ein König kann auf einen leeren Spielplatz gezogen werden.</translation>
    </message>
    <message>
        <source>Can only put a King into an empty area.</source>
        <translation>Auf einen leeren Platz passt nur ein König.</translation>
    </message>
    <message>
        <source>Can only put an ace there.</source>
        <translation>Dorthin passt nur ein Ass.</translation>
    </message>
    <message>
        <source>Can only put one card there at a time.</source>
        <translation>Dorthin passt nur eine Karte auf einmal.</translation>
    </message>
    <message>
        <source>Cards being moved are not in correct order.</source>
        <translation>Die bewegten Karten liegen nicht in der richtigen Reihenfolge.</translation>
    </message>
    <message>
        <source>Cards being moved are not in the same suit.</source>
        <translation>Die bewegten Karten haben nicht dieselbe Farbe.</translation>
    </message>
    <message>
        <source>Only one card will fit there.</source>
        <translation>Dorthin passt nur eine Karte.</translation>
    </message>
    <message>
        <source>The destination card is not in the same suit.</source>
        <translation>Die Zielkarte hat nicht dieselbe Farbe.</translation>
    </message>
    <message>
        <source>We have a winner!</source>
        <translation>Wir haben einen Gewinner!</translation>
    </message>
    <message>
        <source>Drawing the cards…</source>
        <translation>Die Karten werden gezeichnet…</translation>
    </message>
    <message numerus="yes">
        <source>You can only move %n cards right now (see &quot;How to Play&quot;).</source>
        <translation>
            <numerusform>Sie können gerade nur %n Karte bewegen (siehe „Spielanleitung“).</numerusform>
            <numerusform>Sie können gerade nur %n Karten bewegen (siehe „Spielanleitung“).</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination card must be %1.</source>
        <translation>Die Zielkarte muss %1 sein.</translation>
    </message>
</context>
<context>
    <name>SolverService</name>
    <message>
        <source>Thinking…</source>
        <translation>Denke nach…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gewinnbar</translation>
    </message>
    <message>
        <source>Not winnable</source>
        <translation>Nicht gewinnbar</translation>
    </message>
    <message>
        <source>Lost at move %1</source>
        <translation>Verloren bei Zug %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Winnable, par %1</source>
        <translation>Gewinnbar, Par %1</translation>
    </message>
    <message>
        <source>Winnable, par %1 from here</source>
        <translation>Gewinnbar, Par %1 ab hier</translation>
    </message>
    <message>
        <source>Winnable, par at most %1</source>
        <translation>Gewinnbar, Par höchstens %1</translation>
    </message>
    <message>
        <source>Winnable, par at most %1 from here</source>
        <translation>Gewinnbar, Par höchstens %1 ab hier</translation>
    </message>
    <message>
        <source>That move would lose the game: drop it again to make it anyway.</source>
        <translation>Dieser Zug würde das Spiel verlieren: Legen Sie die Karten noch einmal ab, um ihn trotzdem zu machen.</translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>week of</source>
        <translation>Woche vom</translation>
    </message>
    <message>
        <source>Games won per week</source>
        <translation>Gewonnene Spiele pro Woche</translation>
    </message>
    <message>
        <source>finished games, in order</source>
        <translation>Spiele der Reihe nach</translation>
    </message>
    <message>
        <source>wins (+) or losses (-) in a row</source>
        <translation>Siege (+) oder Niederlagen (-) in Folge</translation>
    </message>
    <message>
        <source>Streaks over time</source>
        <translation>Serien im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Won games</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>won games</source>
        <translation>gewonnene Spiele</translation>
    </message>
    <message>
        <source>Moves per won game</source>
        <translation>Züge pro gewonnenem Spiel</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the locale of the dates&apos; words</comment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d.M.</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation>MM.yyyy</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Put back</source>
        <translation>Zurückgelegt</translation>
    </message>
    <message>
        <source>Game table</source>
        <translation>Spieltisch</translation>
    </message>
    <message>
        <source>Home %1</source>
        <translation>Zielstapel %1</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Ablage %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, 1 card, top: %2</source>
        <translation>%1, 1 Karte, oben: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cards, top: %2</source>
        <translation>
            <numerusform>%1, %n Karte, oben: %2</numerusform>
            <numerusform>%1, %n Karten, oben: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, movable run of %1</source>
        <translation>, bewegliche Folge aus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cards from %1 to %2</source>
        <translation>
            <numerusform>%n Karte ab %1 nach %2</numerusform>
            <numerusform>%n Karten ab %1 nach %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 nach %2</translation>
    </message>
    <message numerus="yes">
        <source>Picked up %n cards from %1</source>
        <translation>
            <numerusform>%n Karte ab %1 aufgenommen</numerusform>
            <numerusform>%n Karten ab %1 aufgenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>%1 aufgenommen</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Game #%1</source>
        <translation>Spiel Nr. %1</translation>
    </message>
    <message>
        <source>Corvane Help</source>
        <translation>Corvane-Hilfe</translation>
    </message>
</context>
</TS>
