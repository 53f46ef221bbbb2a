"""Share events (`cfg_facebook_share`) and their messages
(`cfg_facebook_share_kv`).

Five event types, each with a qualifying number, the same reward of four
goods, and a message to share. The de, en, es, fr and jp folders hold their
own messages, ko and tr the English ones. The messages of types 1 and 2 are
two lines, parted by a stored line feed, except in Spanish, which writes
every message on one line; the French messages end in blanks."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED_AND_JP, ConfigTable, Key, every_folder

from .rewards import GOODS, check_entries, goods, parse_reward_list, reward_list

HEAD = ["type", "value", "rewards", "description"]
TYPES = (1, 2, 3, 4, 5)
VALUE = {1: 6, 2: 1, 3: 0, 4: 0, 5: 0}
REWARD = (goods(200165), goods(400112), goods(200082), goods(200122))
TWO_LINES = (1, 2)

MESSAGES = {
    "en": {
        1: "I am ready to destroy the enemies who threatened me!\nFriends, come and help me!",
        2: "A second city now flies my banner!\nFriends, come and witness my rise!",
        3: "The food I took from another lord now belongs to me!",
        4: "I have occupied a city: the first step of an expansion that nobody can stop!",
        5: "Legendary heroes now serve my strength!",
    },
    "de": {
        1: "Ich bin bereit, die Feinde zu vernichten, die mich bedroht haben!\nFreunde, kommt und helft mir!",
        2: "Eine zweite Stadt steht nun unter meiner Herrschaft!\nFreunde, kommt und seht meinen Aufstieg!",
        3: "Die Nahrung, die ich einem anderen Fürsten abgenommen habe, gehört jetzt mir!",
        4: "Ich habe eine Stadt besetzt: der erste Schritt einer Eroberung, die niemand aufhalten kann!",
        5: "Legendäre Helden dienen nun meiner Stärke!",
    },
    "es": {
        1: "¡Estoy listo para destruir a los enemigos que me amenazaron! ¡Amigos, venid a ayudarme!",
        2: "¡Ya controlo una segunda ciudad! ¡Amigos, venid a ser testigos de mi ascenso!",
        3: "¡La comida que le arrebaté a otro señor ahora me pertenece!",
        4: "He ocupado una ciudad: ¡el primer paso de una expansión que nadie podrá detener!",
        5: "¡Héroes legendarios sirven ahora a mi poder!",
    },
    "fr": {
        1: "Je suis prêt à détruire les ennemis qui m'ont menacé !\nAmis, venez m'aider !  ",
        2: "Une deuxième ville est désormais sous mon contrôle !\nAmis, venez être témoins de mon ascension !  ",
        3: "La nourriture que j'ai prise à un autre seigneur m'appartient désormais !    ",
        4: "J'ai occupé une ville : le premier pas d'une expansion que personne ne pourra arrêter !   ",
        5: "Des héros légendaires servent désormais ma puissance ! ",
    },
    "jp": {
        1: "私を脅かした敵を滅ぼす準備はできた！\n友よ、力を貸してくれ！",
        2: "二つ目の都市を支配下に置いた！\n友よ、我が躍進を見届けてくれ！",
        3: "他の君主から奪った食料は、今や私のものだ！",
        4: "都市を占領した。誰にも止められない拡大の第一歩だ！",
        5: "伝説の英雄たちが今、私の力となっている！",
    },
}


def share_table() -> ConfigTable:
    rows = [{"type": t, "value": VALUE[t], "rewards": reward_list(list(REWARD)),
             "description": Key(f"cfg_facebook_share_description_{t}")} for t in TYPES]
    return ConfigTable("cfg_facebook_share", HEAD, rows)


def check_table(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD and [r["type"] for r in rows] == list(TYPES))
    require([r["value"] for r in rows] == [6, 1, 0, 0, 0])
    for r in rows:
        require(r["rewards"] == "0,200165,1;0,400112,1;0,200082,1;0,200122,1")
        require(r["description"] == f"cfg_facebook_share_description_{r['type']}")
        check_entries(ds, parse_reward_list(r["rewards"]), (GOODS,), f"cfg_facebook_share[{r['type']}]")


def texts() -> dict[str, list[tuple[str, str]]]:
    out = {lang: [(f"cfg_facebook_share_description_{t}", MESSAGES[lang][t]) for t in TYPES] for lang in TRANSLATED_AND_JP}
    return every_folder(out)


def check_texts(entries: dict[str, list[tuple[str, str]]]) -> None:
    for lang in TRANSLATED_AND_JP:
        for key, text in entries[lang]:
            t = int(key.rsplit("_", 1)[1])
            lines = 2 if lang != "es" and t in TWO_LINES else 1
            require(text.count("\n") == lines - 1, (lang, t))
            require(all(line.strip() for line in text.split("\n")), (lang, t))
            if lang == "fr":
                require(text.endswith(" ") and len(text) - len(text.rstrip(" ")) <= 4, t)
            else:
                require(text == text.rstrip(), (lang, t))
    for a in TRANSLATED_AND_JP:
        for b in TRANSLATED_AND_JP:
            if a < b:
                require(all(x != y for (_, x), (_, y) in zip(entries[a], entries[b])), (a, b))
    require(entries["ko"] == entries["en"] == entries["tr"])


def build(ds: DataSet) -> None:
    table = ds.add_table(share_table())
    validate("cfg_facebook_share", check_table, ds, table)
    entries = texts()
    validate("cfg_facebook_share_kv", check_texts, entries)
    ds.add_texts("cfg_facebook_share_kv", entries)
