<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>
