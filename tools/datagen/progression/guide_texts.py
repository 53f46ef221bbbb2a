"""The advisor's lines of the new-player guide (`cfg_guide_kv`), one per talk
step, in German, English, Spanish and French; the Japanese, Korean and
Turkish folders hold the English entries.

Lines are kept exactly as written here: several German and French lines
break between sentences with a stored line feed, one French line sets its
exclamation mark after a no-break space, and many German and French lines
end in a blank."""

from __future__ import annotations

from checks import require, validate
from formats import TRANSLATED, every_folder


# step id -> language -> line
LINES: dict[int, dict[str, str]] = {
    # the opening battle
    100: {
        "en": "My lord, raiders are attacking our border fort! Take command of our troops and drive them back.",
        "de": "Mein Herr, Plünderer greifen unsere Grenzfeste an! Übernehmt den Befehl und schlagt sie zurück. ",
        "es": "¡Mi señor, unos saqueadores atacan nuestro fuerte fronterizo! Tomad el mando y expulsadlos.",
        "fr": "Mon seigneur, des pillards attaquent notre fort frontalier ! Prenez le commandement et repoussez-les. ",
    },
    102: {
        "en": "Our archers hold the walls, my lord. Send the cavalry around their flank!",
        "de": "Unsere Bogenschützen halten die Mauern, mein Herr. Schickt die Reiterei in ihre Flanke! ",
        "es": "Nuestros arqueros defienden las murallas, mi señor. ¡Enviad la caballería contra su flanco!",
        "fr": "Nos archers tiennent les remparts, mon seigneur. Envoyez la cavalerie sur leur flanc ! ",
    },
    103: {
        "en": "The enemy is wavering, my lord! One more charge and the field is ours.",
        "de": "Der Feind wankt, mein Herr! Noch ein Angriff, und das Feld gehört uns. ",
        "es": "¡El enemigo vacila, mi señor! Una carga más y el campo será nuestro.",
        "fr": "L'ennemi vacille, mon seigneur ! Encore une charge et le champ de bataille est à nous. ",
    },
    104: {
        "en": "Victory, my lord! Word of your name will spread across the land. Now let us found a city worthy of it.",
        "de": "Sieg, mein Herr!\nEuer Name wird sich im ganzen Land verbreiten. Nun lasst uns eine Stadt gründen, die seiner würdig ist. ",
        "es": "¡Victoria, mi señor! Vuestro nombre correrá por todo el reino. Fundemos ahora una ciudad digna de él.",
        "fr": "Victoire, mon seigneur !\nVotre nom va résonner dans tout le pays. Fondons maintenant une cité digne de lui. ",
    },
    # the first city
    200: {
        "en": "A city needs an army, my lord, and an army needs a War Hall to muster in. Let us build the War Hall first.",
        "de": "Eine Stadt braucht ein Heer, mein Herr, und ein Heer braucht eine Kriegshalle, um sich zu sammeln. Bauen wir zuerst die Kriegshalle. ",
        "es": "Una ciudad necesita un ejército, mi señor, y un ejército necesita un Salón de Guerra donde reunirse. Construyamos primero el Salón de Guerra.",
        "fr": "Une cité a besoin d'une armée, mon seigneur, et une armée a besoin d'une Salle de Guerre pour se rassembler. Construisons d'abord la Salle de Guerre. ",
    },
    203: {
        "en": "When little time remains on a construction, my lord, you can finish it for free. Tap Free to complete the War Hall at once.",
        "de": "Wenn bei einem Bau nur noch wenig Zeit bleibt, mein Herr, könnt Ihr ihn kostenlos abschließen.\nTippt auf Gratis, um die Kriegshalle sofort fertigzustellen. ",
        "es": "Cuando a una construcción le queda poco tiempo, mi señor, podéis terminarla gratis. Pulsad Gratis para completar el Salón de Guerra al instante.",
        "fr": "Quand il reste peu de temps sur une construction, mon seigneur, vous pouvez la terminer gratuitement.\nTouchez Gratuit pour achever la Salle de Guerre tout de suite. ",
    },
    400: {
        "en": "Splendid, my lord! The War Hall stands. Now we need soldiers to fill it.",
        "de": "Hervorragend, mein Herr! Die Kriegshalle steht. Nun brauchen wir Soldaten, die sie füllen.",
        "es": "¡Espléndido, mi señor! El Salón de Guerra ya está en pie. Ahora necesitamos soldados que lo llenen.",
        "fr": "Splendide, mon seigneur\u00a0! La Salle de Guerre est debout. Il nous faut maintenant des soldats pour la remplir.",
    },
    500: {
        "en": "Soldiers are trained in the Barracks, my lord. Let us build one and train our first troops.",
        "de": "Soldaten werden in der Kaserne ausgebildet, mein Herr. Bauen wir eine und bilden wir unsere ersten Truppen aus. ",
        "es": "Los soldados se entrenan en el Cuartel, mi señor. Construyamos uno y entrenemos nuestras primeras tropas.",
        "fr": "Les soldats s'entraînent à la Caserne, mon seigneur. Construisons-en une et entraînons nos premières troupes. ",
    },
    800: {
        "en": "Our troops must eat, my lord. Build a Farm so that the granaries never run empty.",
        "de": "Unsere Truppen müssen essen, mein Herr. Baut einen Bauernhof, damit die Kornkammern nie leer werden. ",
        "es": "Nuestras tropas deben comer, mi señor. Construid una Granja para que los graneros nunca se vacíen.",
        "fr": "Nos troupes doivent manger, mon seigneur. Construisez une Ferme pour que les greniers ne soient jamais vides. ",
    },
    1100: {
        "en": "Quests show the way to a great city, my lord. Claim the reward of every quest you complete.",
        "de": "Aufträge weisen den Weg zu einer großen Stadt, mein Herr. Holt Euch die Belohnung jedes erfüllten Auftrags ab.",
        "es": "Las misiones muestran el camino hacia una gran ciudad, mi señor. Reclamad la recompensa de cada misión que completéis.",
        "fr": "Les quêtes montrent le chemin vers une grande cité, mon seigneur. Réclamez la récompense de chaque quête accomplie.",
    },
    1200: {
        "en": "My lord, a ruler needs heroes at his side. The bravest of the land gather in the Tavern.",
        "de": "Mein Herr, ein Herrscher braucht Helden an seiner Seite. Die Tapfersten des Landes versammeln sich in der Taverne. ",
        "es": "Mi señor, un gobernante necesita héroes a su lado. Los más valientes del reino se reúnen en la Taberna.",
        "fr": "Mon seigneur, un souverain a besoin de héros à ses côtés. Les plus braves du pays se retrouvent à la Taverne. ",
    },
    1201: {
        "en": "Recruit your first hero there, my lord.",
        "de": "Rekrutiert dort Euren ersten Helden, mein Herr. ",
        "es": "Reclutad allí a vuestro primer héroe, mi señor.",
        "fr": "Recrutez-y votre premier héros, mon seigneur. ",
    },
    1204: {
        "en": "Heroes lead your armies and grow stronger with every battle, my lord.",
        "de": "Helden führen Eure Armeen an und werden mit jeder Schlacht stärker, mein Herr. ",
        "es": "Los héroes dirigen vuestros ejércitos y se hacen más fuertes con cada batalla, mi señor.",
        "fr": "Les héros mènent vos armées et se renforcent à chaque bataille, mon seigneur. ",
    },
    1300: {
        "en": "Your hero needs a home, my lord. Build a Villa to house the heroes you recruit.",
        "de": "Euer Held braucht ein Zuhause, mein Herr. Baut eine Villa für die Helden, die Ihr rekrutiert.",
        "es": "Vuestro héroe necesita un hogar, mi señor. Construid una Villa para alojar a los héroes que reclutéis.",
        "fr": "Votre héros a besoin d'un foyer, mon seigneur. Construisez une Villa pour loger les héros que vous recrutez. ",
    },
    1401: {
        "en": "Appoint your hero to lead the army, my lord. An army led by a hero fights far better.",
        "de": "Ernennt Euren Helden zum Anführer des Heeres, mein Herr.\nEin Heer unter einem Helden kämpft weit besser. ",
        "es": "Nombrad a vuestro héroe para dirigir el ejército, mi señor. Un ejército guiado por un héroe lucha mucho mejor.",
        "fr": "Placez votre héros à la tête de l'armée, mon seigneur.\nUne armée menée par un héros se bat bien mieux. ",
    },
    1500: {
        "en": "Every building needs lumber, my lord. A Sawmill will keep it coming.",
        "de": "Jedes Gebäude braucht Holz, mein Herr. Ein Sägewerk sorgt für Nachschub. ",
        "es": "Todos los edificios necesitan madera, mi señor. Un Aserradero os la proporcionará.",
        "fr": "Chaque bâtiment a besoin de bois, mon seigneur. Une Scierie vous en fournira. ",
    },
    1800: {
        "en": "Knowledge is power, my lord. Build an Academy and research new technologies.",
        "de": "Wissen ist Macht, mein Herr. Baut eine Akademie und erforscht neue Technologien. ",
        "es": "El saber es poder, mi señor. Construid una Academia e investigad nuevas tecnologías.",
        "fr": "Le savoir, c'est le pouvoir, mon seigneur. Construisez une Académie et recherchez de nouvelles technologies.",
    },
    2000: {
        "en": "Your city is growing, my lord. A higher Headquarter unlocks new buildings and higher levels.",
        "de": "Eure Stadt wächst, mein Herr. Ein höheres Hauptquartier schaltet neue Gebäude und höhere Stufen frei.",
        "es": "Vuestra ciudad crece, mi señor. Un Cuartel General de mayor nivel desbloquea nuevos edificios y niveles más altos.",
        "fr": "Votre cité grandit, mon seigneur. Un Quartier Général plus élevé débloque de nouveaux bâtiments et des niveaux supérieurs. ",
    },
    2001: {
        "en": "Tap the Headquarter and upgrade it, my lord.",
        "de": "Tippt auf das Hauptquartier und baut es aus, mein Herr. ",
        "es": "Pulsad el Cuartel General y mejoradlo, mi señor.",
        "fr": "Touchez le Quartier Général et améliorez-le, mon seigneur. ",
    },
    2100: {
        "en": "No lord stands alone. Join an alliance, my lord: allies speed up your buildings and help defend your city.",
        "de": "Kein Herrscher steht allein. Tretet einer Allianz bei, mein Herr: Verbündete beschleunigen Eure Bauten und helfen, Eure Stadt zu verteidigen. ",
        "es": "Ningún señor está solo. Uníos a una alianza, mi señor: los aliados aceleran vuestras construcciones y ayudan a defender vuestra ciudad.",
        "fr": "Aucun seigneur ne reste seul. Rejoignez une alliance, mon seigneur : vos alliés accélèrent vos constructions et aident à défendre votre cité. ",
    },
    2200: {
        "en": "Raiders will not stay away for ever, my lord. Build defenses on the Wall to hold them off.",
        "de": "Die Plünderer werden nicht ewig fernbleiben, mein Herr. Errichtet Verteidigungsanlagen auf der Mauer, um sie abzuwehren. ",
        "es": "Los saqueadores no se mantendrán lejos para siempre, mi señor. Construid defensas en la Muralla para frenarlos.",
        "fr": "Les pillards ne resteront pas éloignés pour toujours, mon seigneur. Bâtissez des défenses sur la Muraille pour les tenir à distance. ",
    },
    2300: {
        "en": "Beyond our walls lies a wide world full of riches, my lord. Let us look at the world map.",
        "de": "Jenseits unserer Mauern liegt eine weite Welt voller Reichtümer, mein Herr.\nWerfen wir einen Blick auf die Weltkarte. ",
        "es": "Más allá de nuestras murallas hay un mundo lleno de riquezas, mi señor. Echemos un vistazo al mapa del mundo.",
        "fr": "Au-delà de nos murs s'étend un vaste monde plein de richesses, mon seigneur.\nJetons un œil à la carte du monde. ",
    },
    2304: {
        "en": "My lord, the wildlands around your city hold resources for whoever sends troops to gather them.",
        "de": "Mein Herr, die Wildnis rund um Eure Stadt birgt Ressourcen für jeden, der Truppen zum Sammeln schickt. ",
        "es": "Mi señor, las tierras salvajes que rodean vuestra ciudad guardan recursos para quien envíe tropas a recogerlos.",
        "fr": "Mon seigneur, les terres sauvages autour de votre cité recèlent des ressources pour qui y envoie des troupes. ",
    },
    2400: {
        "en": "Send a troop to gather from a wildland, my lord. The longer they gather, the more they bring home.",
        "de": "Schickt eine Truppe zum Sammeln in die Wildnis, mein Herr. Je länger sie sammelt, desto mehr bringt sie heim.",
        "es": "Enviad una tropa a recolectar en unas tierras salvajes, mi señor. Cuanto más tiempo recolecte, más traerá.",
        "fr": "Envoyez une troupe collecter sur des terres sauvages, mon seigneur. Plus elle collecte longtemps, plus elle rapporte.",
    },
    2700: {
        "en": "Monsters roam the world map, my lord. Defeat them and they drop equipment materials.",
        "de": "Monster durchstreifen die Weltkarte, mein Herr. Besiegt sie, und sie lassen Ausrüstungsmaterialien fallen. ",
        "es": "Los monstruos recorren el mapa del mundo, mi señor. Derrotadlos y soltarán materiales de equipo.",
        "fr": "Des monstres parcourent la carte du monde, mon seigneur. Vainquez-les et ils laisseront des matériaux d'équipement. ",
    },
    2705: {
        "en": "Take the materials to the Blacksmith, my lord, and forge them into equipment for your heroes.",
        "de": "Bringt die Materialien zur Schmiede, mein Herr, und schmiedet daraus Ausrüstung für Eure Helden. ",
        "es": "Llevad los materiales a la Herrería, mi señor, y forjad con ellos equipo para vuestros héroes.",
        "fr": "Apportez les matériaux à la Forge, mon seigneur, et forgez-en de l'équipement pour vos héros. ",
    },
    2900: {
        "en": "Daily tasks earn activity points every day, my lord. Enough points open rich chests.",
        "de": "Tägliche Aufgaben bringen Euch jeden Tag Aktivitätspunkte, mein Herr.\nGenug Punkte öffnen reiche Truhen. ",
        "es": "Las tareas diarias otorgan puntos de actividad cada día, mi señor. Con suficientes puntos se abren cofres valiosos.",
        "fr": "Les tâches quotidiennes rapportent des points d'activité chaque jour, mon seigneur. Assez de points ouvrent de riches coffres. ",
    },
    3000: {
        "en": "You have learnt all I can teach, my lord. The city is in your hands now, and I shall be near whenever you need me.",
        "de": "Ihr habt alles gelernt, was ich Euch lehren kann, mein Herr. Die Stadt liegt nun in Euren Händen, und ich bin in der Nähe, wann immer Ihr mich braucht. ",
        "es": "Habéis aprendido todo lo que puedo enseñaros, mi señor. La ciudad está ahora en vuestras manos, y estaré cerca siempre que me necesitéis.",
        "fr": "Vous avez appris tout ce que je pouvais vous enseigner, mon seigneur. La cité est désormais entre vos mains, et je resterai près de vous si vous avez besoin de moi. ",
    },
    # the second city
    10004: {
        "en": "Welcome to your second city, my lord! Build it up as you did the first, and your realm will flourish.",
        "de": "Willkommen in Eurer zweiten Stadt, mein Herr! Baut sie auf wie die erste, und Euer Reich wird erblühen. ",
        "es": "¡Bienvenido a vuestra segunda ciudad, mi señor! Desarrolladla como la primera y vuestro reino prosperará.",
        "fr": "Bienvenue dans votre deuxième cité, mon seigneur ! Développez-la comme la première et votre royaume prospérera. ",
    },
}

TALK_IDS = tuple(LINES)
# How each language addresses the player.
LORD = {"en": "lord", "de": "Herr", "es": "señor", "fr": "seigneur"}


def sentences(text: str) -> int:
    return sum(text.count(c) for c in ".!?")


def entries() -> dict[str, list[tuple[str, str]]]:
    own = {lang: [(f"cfg_guide_talk_{sid}", LINES[sid][lang]) for sid in TALK_IDS] for lang in TRANSLATED}
    per_language = every_folder(own)
    validate("cfg_guide_kv", _check, per_language)
    return per_language


def _check(per_language: dict[str, list[tuple[str, str]]]) -> None:
    for lang in ("jp", "ko", "tr"):
        require(per_language[lang] == per_language["en"])
    for lang in TRANSLATED:
        texts = [t for _, t in per_language[lang]]
        require(len(texts) == 29)
        for sid, text in zip(TALK_IDS, texts):
            require(LORD[lang] in text, (lang, sid))
            require(1 <= sentences(text) <= 3, (lang, sid))
            require("|n" not in text and "  " not in text, (lang, sid))
        feeds = [t for t in texts if "\n" in t]
        blanks = [t for t in texts if t.endswith(" ")]
        nbsp = [t for t in texts if "\u00a0" in t]
        if lang in ("de", "fr"):
            # Some lines break with a stored line feed; many end in a blank.
            require(0 < len(feeds) < len(texts) and all(t.count("\n") == 1 for t in feeds), lang)
            require(len(texts) // 2 < len(blanks) < len(texts), lang)
        else:
            require(not feeds and not blanks, lang)
        require(len(nbsp) == (1 if lang == "fr" else 0), lang)
    en = dict(per_language["en"])
    # The first city begins with the War Hall; step 203 tells of the free finish.
    require("War Hall" in en["cfg_guide_talk_200"])
    require("free" in en["cfg_guide_talk_203"] and "little time" in en["cfg_guide_talk_203"])
    require("second city" in en["cfg_guide_talk_10004"])
