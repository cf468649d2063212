<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Written by the Corvane developers
Published as free software
Write to the project&apos;s issue tracker</source>
        <translation>Écrit par les développeurs de Corvane
Publié comme logiciel libre
Écrivez au suivi des tickets du projet</translation>
    </message>
    <message>
        <source>Let&apos;s Play!</source>
        <translation>Jouons !</translation>
    </message>
    <message>
        <source>This program may be copied and given away freely.
It comes with no warranty of any kind.</source>
        <translation>Ce programme peut être copié et donné librement.
Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Card artwork drawn for Corvane</source>
        <translation>Cartes dessinées pour Corvane</translation>
    </message>
    <message>
        <source>Artwork made by the program&apos;s own generators</source>
        <translation>Images créées par les générateurs du programme</translation>
    </message>
</context>
<context>
    <name>CCardThemeDlg</name>
    <message>
        <source>Card Theme</source>
        <translation>Thème des cartes</translation>
    </message>
    <message>
        <source>Looking for card themes…</source>
        <translation>Recherche des thèmes de cartes…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The built-in cards</source>
        <translation>Les cartes intégrées</translation>
    </message>
</context>
<context>
    <name>CHowToPlayDlg</name>
    <message>
        <source>The goal of Corvane is to arrange the cards into the four suits, hearts, spades, diamonds, and clubs, in the order of Ace, 2, 3, ... Queen, King.  The four areas at the top corners of the screen are where you want to move the cards.</source>
        <translation>Le but de Corvane est de ranger les cartes selon les quatre couleurs, cœur, pique, carreau et trèfle, dans l&apos;ordre as, 2, 3, ... dame, roi.  Les quatre emplacements dans les coins supérieurs de l&apos;écran sont ceux où vous devez amener les cartes.</translation>
    </message>
    <message>
        <source>To move the cards to these areas, you can rearrange the cards on the playing area according to a few rules:</source>
        <translation>Pour amener les cartes à ces emplacements, vous pouvez réorganiser les cartes de la zone de jeu selon quelques règles :</translation>
    </message>
    <message>
        <source>1) you can only move a card onto the next higher card in the same suit</source>
        <translation>1) vous ne pouvez poser une carte que sur la carte immédiatement supérieure de la même couleur</translation>
    </message>
    <message>
        <source>2) you can only move groups of cards if they are in the correct order and are all in the same suit</source>
        <translation>2) vous ne pouvez déplacer un groupe de cartes que s&apos;il est dans le bon ordre et entièrement de la même couleur</translation>
    </message>
    <message>
        <source>3) you can only place a King into a blank space on the playing field</source>
        <translation>3) seul un roi peut être placé sur un emplacement vide de la zone de jeu</translation>
    </message>
    <message>
        <source>4) you can only put one card a time into each of the white workspaces at the top center of the screen</source>
        <translation>4) vous ne pouvez mettre qu&apos;une carte à la fois dans chacune des cases de réserve blanches en haut au centre de l&apos;écran</translation>
    </message>
    <message>
        <source>Also, when you are moving a group of cards, you can only move as many cards as there are free workspaces + 1, so, you can move a maximum of 5 cards at a time if there are no cards in the workspaces.</source>
        <translation>De plus, quand vous déplacez un groupe de cartes, vous ne pouvez en déplacer qu&apos;autant qu&apos;il y a de cases de réserve libres + 1 ; vous pouvez donc déplacer au plus 5 cartes à la fois si les cases de réserve sont vides.</translation>
    </message>
    <message>
        <source>Don&apos;t let these rules intimidate you, the game is very easy to play, and if you watch the status bar at the bottom of the window you will see messages explaining why a move didn&apos;t work.</source>
        <translation>Ne vous laissez pas intimider par ces règles : le jeu est très facile, et si vous regardez la barre d&apos;état en bas de la fenêtre, vous verrez des messages expliquant pourquoi un coup n&apos;a pas marché.</translation>
    </message>
    <message>
        <source>Enjoy the game!  But a word of warning, this game is very addictive!</source>
        <translation>Bon jeu !  Mais attention, ce jeu rend vite accro !</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Comment jouer</translation>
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
        <translation>Corvane Solitaire</translation>
    </message>
</context>
<context>
    <name>CMoreWindowsDlg</name>
    <message>
        <source>Select Window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CNewGameByNumberDlg</name>
    <message>
        <source>New Game by Number</source>
        <translation>Nouvelle partie par numéro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Game Number:</source>
        <translation>N° de partie :</translation>
    </message>
    <message>
        <source>Please enter the game number you wish to play.</source>
        <translation>Saisissez le numéro de la partie à jouer.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez saisir un entier positif.</translation>
    </message>
</context>
<context>
    <name>CScoreHistoryDlg</name>
    <message>
        <source>Score History</source>
        <translation>Historique des scores</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Parties gagnées :</translation>
    </message>
    <message>
        <source>Games Lost:</source>
        <translation>Parties perdues :</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Parties jouées :</translation>
    </message>
    <message>
        <source>Longest Winning Streak:</source>
        <translation>Série gagnante max. :</translation>
    </message>
    <message>
        <source>Longest Losing Streak:</source>
        <translation>Série perdante max. :</translation>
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
        <translation>&amp;Ouvrir la donne</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Delete log...</source>
        <translation>&amp;Supprimer le journal...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost by abort</source>
        <translation>Perdues par abandon</translation>
    </message>
    <message>
        <source>Lost by closing</source>
        <translation>Perdues par fermeture</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading the log...</source>
        <translation>Lecture du journal...</translation>
    </message>
    <message>
        <source>No game log is kept in this run.</source>
        <translation>Aucun journal des parties n&apos;est tenu pendant cette session.</translation>
    </message>
    <message>
        <source>The charts cannot be shown: %1 is missing.</source>
        <translation>Les graphiques ne peuvent pas être affichés : %1 est absent.</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>&amp;Win rate</source>
        <translation>Taux de &amp;victoires</translation>
    </message>
    <message>
        <source>S&amp;treaks</source>
        <translation>Sé&amp;ries</translation>
    </message>
    <message>
        <source>&amp;Moves</source>
        <translation>&amp;Coups</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partie</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 won (%3 of those finished), %4 lost, %5 still open.</source>
        <translation>%1 — gagnées : %2 (%3 des parties terminées), perdues : %4, en cours : %5.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Delete the log of every game? The score history stays as it is.</source>
        <translation>Supprimer le journal de toutes les parties ? L&apos;historique des scores reste tel quel.</translation>
    </message>
    <message>
        <source>Exporting the log to %1...</source>
        <translation>Exportation du journal vers %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Le thème de cartes %1 ne peut plus être dessiné ; les cartes intégrées sont affichées.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>the Ace of %1</source>
        <translation>l&apos;as de %1</translation>
    </message>
    <message>
        <source>the Jack of %1</source>
        <translation>le valet de %1</translation>
    </message>
    <message>
        <source>the Queen of %1</source>
        <translation>la dame de %1</translation>
    </message>
    <message>
        <source>the King of %1</source>
        <translation>le roi de %1</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation>le %1 de %2</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>the key of a card theme&apos;s name in this language, as Name[de]</comment>
        <translation>Name[fr]</translation>
    </message>
    <message>
        <source>Ace of %1</source>
        <translation>as de %1</translation>
    </message>
    <message>
        <source>Jack of %1</source>
        <translation>valet de %1</translation>
    </message>
    <message>
        <source>Queen of %1</source>
        <translation>dame de %1</translation>
    </message>
    <message>
        <source>King of %1</source>
        <translation>roi de %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>the Ace of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>l&apos;as de %1</translation>
    </message>
    <message>
        <source>the Jack of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>le valet de %1</translation>
    </message>
    <message>
        <source>the Queen of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>la dame de %1</translation>
    </message>
    <message>
        <source>the King of %1</source>
        <comment>the card moved or moved onto</comment>
        <translation>le roi de %1</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <comment>the card moved or moved onto</comment>
        <translation>le %1 de %2</translation>
    </message>
    <message>
        <source>the Ace of %1</source>
        <comment>after from</comment>
        <translation>l&apos;as de %1</translation>
    </message>
    <message>
        <source>the Jack of %1</source>
        <comment>after from</comment>
        <translation>le valet de %1</translation>
    </message>
    <message>
        <source>the Queen of %1</source>
        <comment>after from</comment>
        <translation>la dame de %1</translation>
    </message>
    <message>
        <source>the King of %1</source>
        <comment>after from</comment>
        <translation>le roi de %1</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <comment>after from</comment>
        <translation>le %1 de %2</translation>
    </message>
</context>
<context>
    <name>GameLogTableModel</name>
    <message>
        <source>won</source>
        <translation>gagnée</translation>
    </message>
    <message>
        <source>lost by abort</source>
        <translation>abandonnée</translation>
    </message>
    <message>
        <source>lost by closing</source>
        <translation>fermée</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Retours</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gagnable</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Montrée</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>the run from %1</source>
        <translation>la suite depuis %1</translation>
    </message>
    <message>
        <source>Hint: move %1 home.</source>
        <translation>Indice : posez %1 sur sa fondation.</translation>
    </message>
    <message>
        <source>Hint: move %1 to a free workspace.</source>
        <translation>Indice : posez %1 sur une réserve libre.</translation>
    </message>
    <message>
        <source>Hint: move %1 to the empty column.</source>
        <translation>Indice : posez %1 dans la colonne vide.</translation>
    </message>
    <message>
        <source>Hint: move %1 onto %2.</source>
        <translation>Indice : posez %1 sur %2.</translation>
    </message>
    <message>
        <source>Still thinking…</source>
        <translation>Réflexion en cours…</translation>
    </message>
    <message>
        <source>This game cannot be won.</source>
        <translation>Cette partie ne peut pas être gagnée.</translation>
    </message>
    <message>
        <source>This game can no longer be won: it was lost at move %1.</source>
        <translation>Cette partie ne peut plus être gagnée : elle a été perdue au coup %1.</translation>
    </message>
    <message>
        <source>The solver could not decide this game.</source>
        <translation>Le solveur n&apos;a pas pu trancher cette partie.</translation>
    </message>
    <message>
        <source>Every card is home.</source>
        <translation>Toutes les cartes sont sur les fondations.</translation>
    </message>
</context>
<context>
    <name>JournalKeeper</name>
    <message>
        <source>The journal of open games %1 is damaged, so the games saved at the last exit are opened; the file is left as it is, and this run keeps no journal.</source>
        <translation>Le journal des parties en cours %1 est endommagé ; les parties enregistrées à la dernière fermeture sont donc ouvertes. Le fichier reste tel quel, et cette session ne tient pas de journal.</translation>
    </message>
    <message>
        <source>The journal of open games %1 was written by a newer version of Corvane, so the games saved at the last exit are opened; the file is left as it is, and this run keeps no journal.</source>
        <translation>Le journal des parties en cours %1 a été écrit par une version plus récente de Corvane ; les parties enregistrées à la dernière fermeture sont donc ouvertes. Le fichier reste tel quel, et cette session ne tient pas de journal.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Won Games</source>
        <translation>&amp;Parties gagnées</translation>
    </message>
    <message>
        <source>Select &amp;Card Back</source>
        <translation>Choisir le &amp;dos des cartes</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;New Game (Random Deck)</source>
        <translation>&amp;Nouvelle partie (donne au hasard)</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>New Game (by Number)</source>
        <translation>Nouvelle partie (par numéro)</translation>
    </message>
    <message>
        <source>&amp;Abort This Game...</source>
        <translation>&amp;Abandonner cette partie...</translation>
    </message>
    <message>
        <source>Abort this game</source>
        <translation>Abandonner cette partie</translation>
    </message>
    <message>
        <source>&amp;Start Game Over</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>Reset the current game back to the beginning</source>
        <translation>Ramener la partie en cours à son début</translation>
    </message>
    <message>
        <source>Show Score &amp;History...</source>
        <translation>Afficher l&apos;&amp;historique des scores...</translation>
    </message>
    <message>
        <source>Show the score history</source>
        <translation>Afficher l&apos;historique des scores</translation>
    </message>
    <message>
        <source>&amp;Clear Score History...</source>
        <translation>&amp;Effacer l&apos;historique des scores...</translation>
    </message>
    <message>
        <source>Clear the score history</source>
        <translation>Effacer l&apos;historique des scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; all games are automatically saved</source>
        <translation>Quitter le programme ; toutes les parties sont enregistrées automatiquement</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Rétablir le coup</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show the next move of a winning line</source>
        <translation>Montrer le prochain coup d&apos;une suite gagnante</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>Jeu &amp;automatique</translation>
    </message>
    <message>
        <source>Toggle automatic card movement on/off</source>
        <translation>Activer ou désactiver le déplacement automatique des cartes</translation>
    </message>
    <message>
        <source>Auto &amp;Play Animation</source>
        <translation>A&amp;nimation du jeu automatique</translation>
    </message>
    <message>
        <source>Auto play movement animation toggle (turn off for slow systems)</source>
        <translation>Activer ou désactiver l&apos;animation du jeu automatique (à désactiver sur les systèmes lents)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Toggle game sound on/off</source>
        <translation>Activer ou désactiver le son du jeu</translation>
    </message>
    <message>
        <source>&amp;Keep Until Exit</source>
        <translation>&amp;Garder jusqu&apos;à la fermeture</translation>
    </message>
    <message>
        <source>Keeps won games around until program exit</source>
        <translation>Garde les parties gagnées jusqu&apos;à la fermeture du programme</translation>
    </message>
    <message>
        <source>&amp;Auto Close</source>
        <translation>Fermer &amp;automatiquement</translation>
    </message>
    <message>
        <source>Automatically close a game that has been won</source>
        <translation>Fermer automatiquement une partie gagnée</translation>
    </message>
    <message>
        <source>&amp;Close and Begin New</source>
        <translation>Fermer et commencer une &amp;nouvelle</translation>
    </message>
    <message>
        <source>Automatically close a won game and begin a new game</source>
        <translation>Fermer automatiquement une partie gagnée et en commencer une nouvelle</translation>
    </message>
    <message>
        <source>S&amp;mall Deck</source>
        <translation>Pe&amp;tites cartes</translation>
    </message>
    <message>
        <source>Use small card images</source>
        <translation>Utiliser de petites images de cartes</translation>
    </message>
    <message>
        <source>&amp;Large Deck</source>
        <translation>&amp;Grandes cartes</translation>
    </message>
    <message>
        <source>Use large card images (for resolutions 800x600 and up)</source>
        <translation>Utiliser de grandes images de cartes (pour les résolutions de 800x600 et plus)</translation>
    </message>
    <message>
        <source>&amp;Corvane</source>
        <translation>&amp;Corvane</translation>
    </message>
    <message>
        <source>Corvane card back (try at different times of day!)</source>
        <translation>Dos Corvane (essayez-le à différentes heures de la journée !)</translation>
    </message>
    <message>
        <source>Traditional &amp;1</source>
        <translation>Traditionnel &amp;1</translation>
    </message>
    <message>
        <source>A traditional card back</source>
        <translation>Un dos de cartes traditionnel</translation>
    </message>
    <message>
        <source>Traditional &amp;2</source>
        <translation>Traditionnel &amp;2</translation>
    </message>
    <message>
        <source>&amp;Marbles</source>
        <translation>&amp;Billes</translation>
    </message>
    <message>
        <source>A card back of marbles</source>
        <translation>Un dos de cartes à billes</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>B&amp;ulles</translation>
    </message>
    <message>
        <source>A card back with dark bubbles</source>
        <translation>Un dos de cartes à bulles sombres</translation>
    </message>
    <message>
        <source>Show &amp;Verdict</source>
        <translation>Afficher le &amp;verdict</translation>
    </message>
    <message>
        <source>Show in the status bar whether the game can still be won</source>
        <translation>Indiquer dans la barre d&apos;état si la partie peut encore être gagnée</translation>
    </message>
    <message>
        <source>&amp;Deal Winnable Games Only</source>
        <translation>Ne donner que des parties gagnab&amp;les</translation>
    </message>
    <message>
        <source>Deal only games the solver has proven winnable</source>
        <translation>Ne donner que des parties dont le solveur a prouvé qu&apos;elles sont gagnables</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>Jeu à &amp;quatre couleurs</translation>
    </message>
    <message>
        <source>Draw Diamonds in blue and Clubs in green</source>
        <translation>Dessiner les carreaux en bleu et les trèfles en vert</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disposer les fenêtres en les superposant</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Mo&amp;saïque</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disposer les fenêtres côte à côte sans superposition</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Réorganiser les &amp;icônes</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Réorganiser les icônes en bas de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>Show Help file contents</source>
        <translation>Afficher le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>How To &amp;Play...</source>
        <translation>&amp;Comment jouer...</translation>
    </message>
    <message>
        <source>Instructions on how to play Corvane</source>
        <translation>Comment jouer à Corvane</translation>
    </message>
    <message>
        <source>&amp;About Corvane...</source>
        <translation>À &amp;propos de Corvane...</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>À propos de Corvane</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>Show the log of every game with its statistics and charts</source>
        <translation>Afficher le journal de toutes les parties avec leurs statistiques et graphiques</translation>
    </message>
    <message>
        <source>Undo to &amp;Last Winnable Position</source>
        <translation>Revenir à la dernière position &amp;gagnable</translation>
    </message>
    <message>
        <source>Undo the moves back to just before the one that lost the game</source>
        <translation>Annuler les coups jusqu&apos;à juste avant celui qui a fait perdre la partie</translation>
    </message>
    <message>
        <source>Show &amp;Me</source>
        <translation>&amp;Montrer</translation>
    </message>
    <message>
        <source>Play the rest of a winning line, a move at a time; any key stops it</source>
        <translation>Jouer la suite d&apos;une ligne gagnante, un coup à la fois ; toute touche l&apos;arrête</translation>
    </message>
    <message>
        <source>Warn &amp;Before Losing Moves</source>
        <translation>Av&amp;ertir avant les coups perdants</translation>
    </message>
    <message>
        <source>Refuse once a move that would lose a game that can still be won</source>
        <translation>Refuser une fois un coup qui ferait perdre une partie encore gagnable</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Autres fenêtres...</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Activer cette fenêtre</translation>
    </message>
    <message>
        <source>F&amp;it Cards to Window</source>
        <translation>A&amp;juster les cartes à la fenêtre</translation>
    </message>
    <message>
        <source>Size the cards of each game window to fill it</source>
        <translation>Adapter la taille des cartes de chaque fenêtre de jeu pour la remplir</translation>
    </message>
    <message>
        <source>Card &amp;Theme...</source>
        <translation>Thè&amp;me des cartes...</translation>
    </message>
    <message>
        <source>Draw the cards in one of the card themes installed on the desktop</source>
        <translation>Dessiner les cartes dans l&apos;un des thèmes de cartes installés sur le bureau</translation>
    </message>
    <message>
        <source>Only the built-in cards come in four colours: choose Corvane under Card Theme</source>
        <translation>Seules les cartes intégrées existent en quatre couleurs : choisissez Corvane dans Thème des cartes</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Rendre à la fenêtre sa taille normale</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Modifier la position de la fenêtre</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Modifier la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Réduire la fenêtre en icône</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Agrandir la fenêtre à sa taille maximale</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Fermer la fenêtre active</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Clear the High Score history?</source>
        <translation>Effacer l&apos;historique des scores ?</translation>
    </message>
    <message>
        <source>Missing Help File!</source>
        <translation>Fichier d&apos;aide introuvable !</translation>
    </message>
    <message>
        <source>Sorry, You must have a display size of 800x600 or larger to use this feature</source>
        <translation>Désolé, cette fonction demande un écran d&apos;au moins 800x600</translation>
    </message>
    <message>
        <source>Too many open games already.  Abort some games first.</source>
        <translation>Trop de parties sont déjà ouvertes.  Abandonnez d&apos;abord quelques parties.</translation>
    </message>
    <message>
        <source>Abort this game?</source>
        <translation>Abandonner cette partie ?</translation>
    </message>
    <message>
        <source>Sorry, not enough memory</source>
        <translation>Désolé, mémoire insuffisante</translation>
    </message>
    <message>
        <source>Corvane could not save your games: %1</source>
        <translation>Corvane n&apos;a pas pu enregistrer vos parties : %1</translation>
    </message>
    <message>
        <source>There was not enough memory to load some/all sounds</source>
        <translation>La mémoire était insuffisante pour charger tout ou partie des sons</translation>
    </message>
    <message>
        <source>Unable to initialize card deck</source>
        <translation>Impossible d&apos;initialiser le jeu de cartes</translation>
    </message>
    <message>
        <source>Unable to load any card backs!</source>
        <translation>Impossible de charger le moindre dos de cartes !</translation>
    </message>
    <message>
        <source>The log could not be written to %1.

%2</source>
        <translation>Le journal n&apos;a pas pu être écrit dans %1.

%2</translation>
    </message>
    <message>
        <source>1 saved game was not reopened: its table is not one deck of 52 cards. It is left in the profile as it was.</source>
        <translation>1 partie enregistrée n&apos;a pas été rouverte : sa table n&apos;est pas un seul jeu de 52 cartes. Elle reste telle quelle dans le profil.</translation>
    </message>
    <message>
        <source>Corvane is already running with this profile, but it does not answer. Close that copy, then start Corvane again.</source>
        <translation>Corvane est déjà lancé avec ce profil, mais ne répond pas. Fermez cette copie, puis relancez Corvane.</translation>
    </message>
    <message>
        <source>The game log %1 is damaged, so this run keeps no log; the file is left as it is (move it away to start a new log).

%2</source>
        <translation>Le journal des parties %1 est endommagé ; cette session ne tient donc pas de journal. Le fichier reste tel quel (déplacez-le pour commencer un nouveau journal).

%2</translation>
    </message>
    <message>
        <source>The game log %1 was written by a newer version of Corvane, so this run keeps no log.</source>
        <translation>Le journal des parties %1 a été écrit par une version plus récente de Corvane ; cette session ne tient donc pas de journal.</translation>
    </message>
    <message>
        <source>The game log %1 cannot be opened, so this run keeps no log.

%2</source>
        <translation>Le journal des parties %1 ne peut pas être ouvert ; cette session ne tient donc pas de journal.

%2</translation>
    </message>
    <message>
        <source>The game log %1 was deleted while Corvane was using it; a new log is started there.</source>
        <translation>Le journal des parties %1 a été supprimé pendant que Corvane l&apos;utilisait ; un nouveau journal y est commencé.</translation>
    </message>
    <message>
        <source>The game log %1 was replaced while Corvane was using it; the new file is used from now on.</source>
        <translation>Le journal des parties %1 a été remplacé pendant que Corvane l&apos;utilisait ; le nouveau fichier est utilisé désormais.</translation>
    </message>
    <message>
        <source>The game log %1 was emptied while Corvane was using it; a new log is started there.</source>
        <translation>Le journal des parties %1 a été vidé pendant que Corvane l&apos;utilisait ; un nouveau journal y est commencé.</translation>
    </message>
    <message>
        <source>The game log %1 was overwritten while Corvane was using it.</source>
        <translation>Le journal des parties %1 a été écrasé pendant que Corvane l&apos;utilisait.</translation>
    </message>
    <message>
        <source>The game log %1 was still being written when Corvane ended; its last changes may be lost.</source>
        <translation>Le journal des parties %1 était encore en cours d&apos;écriture à la fermeture de Corvane ; ses dernières modifications sont peut-être perdues.</translation>
    </message>
    <message>
        <source>The game log %1 cannot be written; Corvane keeps the changes and tries again with the next one.

%2</source>
        <translation>Le journal des parties %1 ne peut pas être écrit ; Corvane garde les modifications et réessaie à la suivante.

%2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Il a été écrit par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>The log is not open.</source>
        <translation>Le journal n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Corvane cannot write its journal of the open games, so a crash now would lose the moves made since.

%1</source>
        <translation>Corvane ne peut pas écrire son journal des parties en cours ; un plantage maintenant ferait perdre les coups joués depuis.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games were not reopened: their tables are not one deck of 52 cards. They are left in the profile as they were.</source>
        <translation>
            <numerusform>%n partie enregistrée n&apos;a pas été rouverte : sa table n&apos;est pas un seul jeu de 52 cartes. Elle reste telle quelle dans le profil.</numerusform>
            <numerusform>%n parties enregistrées n&apos;ont pas été rouvertes : leurs tables ne sont pas un seul jeu de 52 cartes. Elles restent telles quelles dans le profil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game log %1 could not be written at exit: %n changes are lost.

%2</source>
        <translation>
            <numerusform>Le journal des parties %1 n&apos;a pas pu être écrit à la fermeture : %n modification est perdue.

%2</numerusform>
            <numerusform>Le journal des parties %1 n&apos;a pas pu être écrit à la fermeture : %n modifications sont perdues.

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Corvane was not closed properly; your games were brought back.</source>
        <translation>Corvane n&apos;a pas été fermé correctement ; vos parties ont été rétablies.</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Lecture de la version du schéma</translation>
    </message>
    <message>
        <source>Checking the file</source>
        <translation>Vérification du fichier</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Starting a change</source>
        <translation>Début d&apos;une modification</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>Le pilote SQLite ne fournit aucun descripteur de connexion.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>No destination for cards was found.</source>
        <translation>Aucune destination n&apos;a été trouvée pour les cartes.</translation>
    </message>
    <message>
        <source>A card is already there.</source>
        <translation>Il y a déjà une carte à cet endroit.</translation>
    </message>
    <message>
        <source>Can only move a King into an empty play area.</source>
        <translation>Seul un roi peut aller sur une zone de jeu vide.</translation>
    </message>
    <message>
        <source>Can only put a King into an empty area.</source>
        <translation>Seul un roi peut aller sur une place vide.</translation>
    </message>
    <message>
        <source>Can only put an ace there.</source>
        <translation>Seul un as peut aller à cet endroit.</translation>
    </message>
    <message>
        <source>Can only put one card there at a time.</source>
        <translation>Une seule carte à la fois peut aller à cet endroit.</translation>
    </message>
    <message>
        <source>Cards being moved are not in correct order.</source>
        <translation>Les cartes déplacées ne sont pas dans le bon ordre.</translation>
    </message>
    <message>
        <source>Cards being moved are not in the same suit.</source>
        <translation>Les cartes déplacées ne sont pas de la même couleur.</translation>
    </message>
    <message>
        <source>Only one card will fit there.</source>
        <translation>Une seule carte tient à cet endroit.</translation>
    </message>
    <message>
        <source>The destination card is not in the same suit.</source>
        <translation>La carte de destination n&apos;est pas de la même couleur.</translation>
    </message>
    <message>
        <source>We have a winner!</source>
        <translation>Nous avons un gagnant !</translation>
    </message>
    <message>
        <source>Drawing the cards…</source>
        <translation>Dessin des cartes…</translation>
    </message>
    <message numerus="yes">
        <source>You can only move %n cards right now (see &quot;How to Play&quot;).</source>
        <translation>
            <numerusform>Vous ne pouvez déplacer que %n carte pour l&apos;instant (voir « Comment jouer »).</numerusform>
            <numerusform>Vous ne pouvez déplacer que %n cartes pour l&apos;instant (voir « Comment jouer »).</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination card must be %1.</source>
        <translation>La carte de destination doit être %1.</translation>
    </message>
</context>
<context>
    <name>SolverService</name>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gagnable</translation>
    </message>
    <message>
        <source>Not winnable</source>
        <translation>Non gagnable</translation>
    </message>
    <message>
        <source>Lost at move %1</source>
        <translation>Perdue au coup %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Winnable, par %1</source>
        <translation>Gagnable, par : %1</translation>
    </message>
    <message>
        <source>Winnable, par %1 from here</source>
        <translation>Gagnable, par : %1 à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Winnable, par at most %1</source>
        <translation>Gagnable, par : au plus %1</translation>
    </message>
    <message>
        <source>Winnable, par at most %1 from here</source>
        <translation>Gagnable, par : au plus %1 à partir d&apos;ici</translation>
    </message>
    <message>
        <source>That move would lose the game: drop it again to make it anyway.</source>
        <translation>Ce coup ferait perdre la partie : lâchez les cartes encore une fois pour le jouer quand même.</translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>week of</source>
        <translation>semaine du</translation>
    </message>
    <message>
        <source>Games won per week</source>
        <translation>Parties gagnées par semaine</translation>
    </message>
    <message>
        <source>finished games, in order</source>
        <translation>parties dans l&apos;ordre</translation>
    </message>
    <message>
        <source>wins (+) or losses (-) in a row</source>
        <translation>victoires (+) ou défaites (-) d&apos;affilée</translation>
    </message>
    <message>
        <source>Streaks over time</source>
        <translation>Séries au fil du temps</translation>
    </message>
    <message>
        <source>Won games</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>coups</translation>
    </message>
    <message>
        <source>won games</source>
        <translation>parties gagnées</translation>
    </message>
    <message>
        <source>Moves per won game</source>
        <translation>Coups par partie gagnée</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the locale of the dates&apos; words</comment>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation>MM/yyyy</translation>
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
        <translation>Carte reposée</translation>
    </message>
    <message>
        <source>Game table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Home %1</source>
        <translation>Fondation %1</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Réserve %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, 1 card, top: %2</source>
        <translation>%1, 1 carte, dessus : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cards, top: %2</source>
        <translation>
            <numerusform>%1, %n carte, dessus : %2</numerusform>
            <numerusform>%1, %n cartes, dessus : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, movable run of %1</source>
        <translation>, suite déplaçable de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cards from %1 to %2</source>
        <translation>
            <numerusform>%n carte depuis %1 vers %2</numerusform>
            <numerusform>%n cartes depuis %1 vers %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 vers %2</translation>
    </message>
    <message numerus="yes">
        <source>Picked up %n cards from %1</source>
        <translation>
            <numerusform>%n carte prise depuis %1</numerusform>
            <numerusform>%n cartes prises depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>Carte prise : %1</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Game #%1</source>
        <translation>Partie n° %1</translation>
    </message>
    <message>
        <source>Corvane Help</source>
        <translation>Aide de Corvane</translation>
    </message>
</context>
</TS>
