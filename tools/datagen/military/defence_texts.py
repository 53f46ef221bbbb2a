"""Names and descriptions of the wall defences (`cfg_defence_kv`) in the five
languages that hold their own translation; Korean and Turkish hold the
English entries.

A description is a list of paragraphs: German, French and Japanese join them
with a line feed, English and Spanish with a blank. Every description but
the Archer Tower's has two paragraphs."""

from __future__ import annotations

PARAGRAPH_BY_LINE_FEED = ("de", "fr", "jp")

# did -> language -> (name, paragraphs of the description)
TEXTS: dict[int, dict[str, tuple[str, list[str]]]] = {
    1: {
        "en": ("Spike", ["Sharp stakes before the wall that attack every invader.",
                         "Each Spike is used up in one fight and must be replenished."]),
        "de": ("Stachelfalle", ["Spitze Pfähle vor der Mauer, die jeden Eindringling angreifen.",
                                "Jede Stachelfalle wird in einem Kampf verbraucht und muss ersetzt werden."]),
        "es": ("Estaca", ["Estacas afiladas ante la muralla que atacan a todos los invasores.",
                          "Cada estaca se gasta en un combate y hay que reponerla."]),
        "fr": ("Pieu", ["Des pieux acérés devant la muraille, qui frappent chaque envahisseur.",
                        "Chaque pieu ne sert qu'une fois au combat et doit être remplacé."]),
        "jp": ("逆茂木", ["城壁の前に立てた鋭い杭で、すべての侵入者を攻撃します。",
                          "一度の戦闘で消耗するため、補充が必要です。"]),
    },
    2: {
        "en": ("Barricade", ["A sharp wooden obstacle that holds invaders up before the wall.",
                             "The faster an enemy is, the more it is hurt."]),
        "de": ("Barrikade", ["Ein spitzes Hindernis aus Holz, das Eindringlinge vor der Mauer aufhält.",
                             "Je schneller ein Feind ist, desto mehr Schaden nimmt er."]),
        "es": ("Barricada", ["Un obstáculo de madera afilado que frena a los invasores ante la muralla.",
                             "Cuanto más rápido es el enemigo, más daño recibe."]),
        "fr": ("Barricade", ["Un obstacle de bois acéré qui retient les envahisseurs devant la muraille.",
                             "Plus l'ennemi est rapide, plus il est blessé."]),
        "jp": ("バリケード", ["侵入者を城壁の前で足止めする、鋭く尖った木の障害物です。",
                              "速い敵ほど大きなダメージを受けます。"]),
    },
    3: {
        "en": ("Archer Tower", ["A fortified tower on the wall whose archers shoot their arrows far into the enemy ranks."]),
        "de": ("Bogenturm", ["Ein befestigter Turm auf der Mauer, dessen Bogenschützen ihre Pfeile weit in die feindlichen Reihen schießen."]),
        "es": ("Torre de Arqueros", ["Una torre fortificada en la muralla cuyos arqueros disparan sus flechas hasta muy lejos en las filas enemigas."]),
        "fr": ("Tour d'Archers", ["Une tour fortifiée sur la muraille, dont les archers tirent leurs flèches loin dans les rangs ennemis."]),
        "jp": ("弓櫓", ["城壁の上に築かれた堅固な櫓で、弓兵が敵陣の奥深くまで矢を放ちます。"]),
    },
    4: {
        "en": ("Rolling Log", ["Heavy logs rolled down the wall onto the enemies near it.",
                               "Each Rolling Log is used up in one fight and must be replenished."]),
        "de": ("Rollstamm", ["Schwere Baumstämme, die von der Mauer auf die Feinde in ihrer Nähe gerollt werden.",
                             "Jeder Rollstamm wird in einem Kampf verbraucht und muss ersetzt werden."]),
        "es": ("Tronco Rodante", ["Troncos pesados que se hacen rodar desde la muralla sobre los enemigos cercanos.",
                                  "Cada tronco se gasta en un combate y hay que reponerlo."]),
        "fr": ("Rondin Roulant", ["De lourds rondins que l'on fait rouler du haut de la muraille sur les ennemis proches.",
                                  "Chaque rondin ne sert qu'une fois au combat et doit être remplacé."]),
        "jp": ("丸太落とし", ["城壁から転がし落とし、近くの敵を押しつぶす重い丸太です。",
                              "一度の戦闘で消耗するため、補充が必要です。"]),
    },
    5: {
        "en": ("Boulder", ["Huge stones rolled down the wall onto the enemies near it.",
                           "Each Boulder is used up in one fight and must be replenished."]),
        "de": ("Felsbrocken", ["Riesige Steine, die von der Mauer auf die Feinde in ihrer Nähe gerollt werden.",
                               "Jeder Felsbrocken wird in einem Kampf verbraucht und muss ersetzt werden."]),
        "es": ("Roca", ["Grandes rocas que se hacen rodar desde la muralla sobre los enemigos cercanos.",
                        "Cada roca se gasta en un combate y hay que reponerla."]),
        "fr": ("Rocher", ["D'énormes rochers que l'on fait rouler du haut de la muraille sur les ennemis proches.",
                          "Chaque rocher ne sert qu'une fois au combat et doit être remplacé."]),
        "jp": ("落石", ["城壁から転がし落とし、近くの敵を押しつぶす巨大な岩です。",
                        "一度の戦闘で消耗するため、補充が必要です。"]),
    },
}


def name(did: int, lang: str) -> str:
    return TEXTS[did][lang][0]


def paragraphs(did: int, lang: str) -> list[str]:
    return TEXTS[did][lang][1]


def description(did: int, lang: str) -> str:
    return ("\n" if lang in PARAGRAPH_BY_LINE_FEED else " ").join(paragraphs(did, lang))
