<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Dessiner les cartes dans l'un des thèmes de cartes installés sur le bureau</translation>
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
</context>
</TS>
