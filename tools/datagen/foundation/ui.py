"""The UI text table `UILocalizationConfig`: one text per UI string id for
every button, title, caption, tip and notice of the client's views.

The table opens with a fixed list of ids (LISTED below); the client's
vocabulary follows, partly written out per view (ui_vocab_*.py) and partly
composed from word lists (ui_words.py). All seven folders hold the same ids
in the same order, sorted by `formats.ui_key_order`; `de`, `en`, `es`, `fr`
and `jp` hold their own wording, `ko` and `tr` the English one."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED_AND_JP, every_folder, ui_key_order

from . import ui_vocab_city, ui_vocab_hero, ui_vocab_social
from .ui_words import Entry, composed_entries, entry

TABLE = "UILocalizationConfig"

# The first ids of the table, in key order, with their texts.
LISTED: tuple[Entry, ...] = (
    entry("abandon", "Give up", "Aufgeben", "Abandonar", "Abandonner", "放棄"),
    entry("acc", "Speed up", "Beschleunigen", "Acelerar", "Accélérer", "加速"),
    entry("acc_good_remind", "*Use to reduce the Remaining time.",
          "*Verwenden, um die Restzeit zu verkürzen.", "*Úsalo para reducir el tiempo restante.",
          "*Utilisez-le pour réduire le temps restant.", "*使用すると残り時間を短縮できます。"),
    entry("acc_troop_speed", "March speed up", "Marsch beschleunigen", "Acelerar marcha",
          "Accélérer la marche", "行軍加速"),
    entry("account", "Account", "Konto", "Cuenta", "Compte", "アカウント"),
    entry("act_command", "Event Rules", "Eventregeln", "Reglas del evento", "Règles de l'événement",
          "イベントルール"),
    entry("act_desc", "Event Details", "Eventdetails", "Detalles del evento", "Détails de l'événement",
          "イベント詳細"),
    entry("act_reward", "Event Rewards", "Eventbelohnungen", "Recompensas del evento",
          "Récompenses de l'événement", "イベント報酬"),
    entry("action_back", "Retreat", "Rückzug", "Retirada", "Retraite", "撤退"),
    entry("action_defence", "Wait", "Warten", "Esperar", "Attendre", "待機"),
    entry("action_forward", "Forward", "Vorrücken", "Avanzar", "Avancer", "前進"),
    entry("active_reward_label", "Event rewards:", "Eventbelohnungen:", "Recompensas del evento:",
          "Récompenses de l'événement : ", "イベント報酬："),
    entry("activity_desc_label", "Event Description:", "Eventbeschreibung:", "Descripción del evento:",
          "Description de l'événement : ", "イベント説明："),
    entry("activity_note_label", "Notes:", "Hinweise:", "Notas:", "Remarques : ", "注意事項："),
    entry("activity_stuff", "Event Items", "Eventgegenstände", "Artículos del evento",
          "Objets d'événement", "イベントアイテム"),
    entry("activity_time_range", "Event Time:", "Eventzeit:", "Duración del evento:",
          "Durée de l'événement : ", "イベント期間："),
    entry("add_appoint", "Appoint", "Ernennen", "Nombrar", "Nommer", "任命"),
    entry("add_attr", "Buff: ", "Bonus: ", "Bonificación: ", "Bonus : ", "効果："),
    entry("add_build_queue", "Add a builder", "Baumeister hinzufügen", "Añadir un constructor",
          "Ajouter un bâtisseur", "建設枠を追加"),
    entry("add_collect", "Add to Favorites", "Zu Favoriten hinzufügen", "Añadir a favoritos",
          "Ajouter aux favoris", "お気に入りに追加"),
    entry("add_collect_suss", "Added successfully!", "Erfolgreich hinzugefügt!", "¡Añadido con éxito!",
          "Ajouté avec succès !", "追加しました！"),
    entry("add_exp", "Gain EXP", "EP erhalten", "Obtener EXP", "Gagner de l'EXP", "経験値獲得"),
    entry("add_food_buff", "Food Production Up", "Nahrungsproduktion erhöht",
          "Aumento de producción de comida", "Production de nourriture accrue", "食料生産量アップ"),
    entry("add_friend", "Add Friend", "Freund hinzufügen", "Añadir amigo", "Ajouter un ami",
          "フレンド追加"),
    entry("add_minxin", "Increase Support Rate", "Zustimmung erhöhen",
          "Aumentar índice de apoyo", "Augmenter le taux de soutien", "支持率を上げる"),
    entry("add_minxin_succ", "Support Rate increases {1}!", "Zustimmung +{1}!",
          "¡El índice de apoyo aumenta en {1}!", "Le taux de soutien augmente de {1} !",
          "支持率が{1}上昇しました！"),
    entry("add_people", "Increase Population", "Bevölkerung erhöhen", "Aumentar población",
          "Augmenter la population", "人口を増やす"),
    entry("add_people_succ", "Population increases {1}!", "Bevölkerung +{1}!",
          "¡La población aumenta en {1}!", "La population augmente de {1} !", "人口が{1}増加しました！"),
    entry("add_rate_effect",
          "Improve Tax Rate to increase Silver Production. But Support Rate will decrease!",
          "Ein höherer Steuersatz steigert die Silberproduktion, senkt aber die Zustimmung!",
          "Subir la tasa de impuestos aumenta la producción de plata, ¡pero el índice de apoyo bajará!",
          "Augmenter le taux d'imposition accroît la production d'argent, mais le taux de soutien "
          "baissera ! ",
          "税率を上げると銀貨の生産量が増えますが、支持率が下がります！"),
    entry("add_shiqi", "Morale Up", "Moral erhöhen", "Aumentar moral", "Moral en hausse", "士気アップ"),
    entry("add_union_tip", "Join an alliance to get help and rewards from your allies!",
          "Tritt einer Allianz bei, um Hilfe und Belohnungen von Verbündeten zu erhalten!",
          "¡Únete a una alianza para recibir ayuda y recompensas de tus aliados!",
          "Rejoignez une alliance pour recevoir l'aide et les récompenses de vos alliés !",
          "同盟に加入すると、仲間から援助や報酬を受け取れます！"),
    entry("add_union_troop_tip", "Send troops to reinforce your ally.",
          "Schicke Truppen, um deinen Verbündeten zu verstärken.", "Envía tropas para reforzar a tu aliado.",
          "Envoyez des troupes pour renforcer votre allié.", "兵を派遣して同盟仲間を援護します。"),
    entry("add_vip_itegral", "Add VIP Points", "VIP-Punkte hinzufügen", "Añadir puntos VIP",
          "Ajouter des points VIP", "VIPポイント追加"),
    entry("addLabel", "Add", "Hinzufügen", "Añadir", "Ajouter", "追加"),
    entry("addon_detail", "Bonus Details", "Bonusdetails", "Detalles de bonificación", "Détails des bonus",
          "ボーナス詳細"),
    entry("addon_info", "Bonus Info", "Bonusinfo", "Información de bonificación", "Infos sur les bonus",
          "ボーナス情報"),
    entry("affairs_add", "Domestic Affairs Bonus", "Innenpolitik-Bonus", "Bonificación de Asuntos Internos",
          "Bonus d'Affaires Intérieures", "内政ボーナス"),
    entry("affairs_technic", "Domestic Affairs Tech", "Innenpolitik-Technologie",
          "Tecnología de Asuntos Internos", "Technologie des Affaires Intérieures", "内政技術"),
    entry("affairsLabel", "Affairs", "Innenpolitik", "Asuntos", "Affaires", "内政"),
    entry("against_scout_troop", "Anti-scout Troops", "Späherabwehr-Truppen", "Tropas antiexploración",
          "Troupes anti-éclaireurs", "偵察対策部隊"),
    entry("againWarLabel", "Fight Back", "Zurückschlagen", "Contraatacar", "Riposter", "反撃"),
    entry("all", "All", "Alle", "Todo", "Tout", "すべて"),
    entry("allow", "Allow", "Erlauben", "Permitir", "Autoriser", "許可"),
    entry("anti_scout_setting", "Anti-scout Setting", "Späherabwehr-Einstellung", "Ajustes antiexploración",
          "Paramètres anti-éclaireurs", "偵察対策設定"),
    entry("apply_join", "Apply to Join", "Beitritt beantragen", "Solicitar unirse", "Demander à rejoindre",
          "加入申請"),
    entry("apply_list", "Application List", "Bewerbungsliste", "Lista de solicitudes",
          "Liste des candidatures", "申請リスト"),
    entry("apply_union_help_tip", "Help request has been sent to all allies.",
          "Die Hilfeanfrage wurde an alle Verbündeten gesendet.",
          "La petición de ayuda se ha enviado a todos los aliados.",
          "La demande d'aide a été envoyée à tous les alliés.", "すべての同盟仲間に援助要請を送信しました。"),
    entry("appoint_chief_fail", "Castellan appointed failure, hero is not in city!",
          "Ernennung zum Kastellan fehlgeschlagen, der Held ist nicht in der Stadt!",
          "¡No se pudo nombrar castellano, el héroe no está en la ciudad!",
          "Échec de la nomination du châtelain, le héros n'est pas en ville !",
          "城主の任命に失敗しました。英雄が城内にいません！"),
    entry("appoint_chief_suss", "Castellan appointed successfully!", "Kastellan erfolgreich ernannt!",
          "¡Castellano nombrado con éxito!", "Châtelain nommé avec succès !", "城主を任命しました！"),
    entry("appoint_general_fail", "General appointed failure, hero is not in city!",
          "Ernennung zum General fehlgeschlagen, der Held ist nicht in der Stadt!",
          "¡No se pudo nombrar general, el héroe no está en la ciudad!",
          "Échec de la nomination du général, le héros n'est pas en ville !",
          "将軍の任命に失敗しました。英雄が城内にいません！"),
    entry("appoint_general_suss", "General appointed successfully!", "General erfolgreich ernannt!",
          "¡General nombrado con éxito!", "Général nommé avec succès !", "将軍を任命しました！"),
    entry("appoint_hero", "Appoint Hero", "Held ernennen", "Nombrar héroe", "Nommer un héros", "英雄を任命"),
    entry("appoint_suss", "Appointed successfully!", "Erfolgreich ernannt!", "¡Nombrado con éxito!",
          "Nommé avec succès !", "任命しました！"),
    entry("army", "Army", "Armee", "Ejército", "Armée", "軍隊"),
    entry("army_count", "Troops", "Truppen", "Tropas", "Troupes", "兵力"),
    entry("army_rank", "Troops Rankings", "Truppenrangliste", "Clasificación de tropas",
          "Classement des troupes", "兵力ランキング"),
    entry("army_technic", "Military Tech", "Militärtechnologie", "Tecnología militar",
          "Technologie militaire", "軍事技術"),
)
require(len(LISTED) == 57)

# `en` texts that the table must hold exactly, the listed entries first and
# then the ids that other parts of the data name by their English words.
GIVEN_EN = {
    "abandon": "Give up",
    "acc": "Speed up",
    "acc_good_remind": "*Use to reduce the Remaining time.",
    "acc_troop_speed": "March speed up",
    "action_back": "Retreat",
    "action_defence": "Wait",
    "action_forward": "Forward",
    "active_reward_label": "Event rewards:",
    "activity_time_range": "Event Time:",
    "add_attr": "Buff: ",
    "add_build_queue": "Add a builder",
    "add_collect_suss": "Added successfully!",
    "add_minxin_succ": "Support Rate increases {1}!",
    "add_people_succ": "Population increases {1}!",
    "add_rate_effect": "Improve Tax Rate to increase Silver Production. But Support Rate will decrease!",
    "add_vip_itegral": "Add VIP Points",
    "addLabel": "Add",
    "affairsLabel": "Affairs",
    "againWarLabel": "Fight Back",
    "apply_union_help_tip": "Help request has been sent to all allies.",
    "appoint_chief_fail": "Castellan appointed failure, hero is not in city!",
    "appoint_chief_suss": "Castellan appointed successfully!",
    "army_rank": "Troops Rankings",
    "army_technic": "Military Tech",
    # named elsewhere: the technology groups, the anti-scout setting, the
    # transcribed words of support rate and morale
    "add_minxin": "Increase Support Rate",
    "add_shiqi": "Morale Up",
    "affairs_technic": "Domestic Affairs Tech",
    "anti_scout_setting": "Anti-scout Setting",
}

# Other tables' consumers ask for these ids; they must stay in the table.
NAMED_ELSEWHERE = ("affairs_technic", "army_technic", "affairsLabel", "anti_scout_setting",
                   "add_minxin", "add_shiqi", "add_vip_itegral")

# The per-table quest texts are the next largest text table (about 1,130
# keys); the UI table must stay clearly above them.
MIN_IDS = 1400

PLACEHOLDERS = ("{1}", "{2}", "{3}")


def is_ui_id(key: str) -> bool:
    """lower snake_case, or camelCase ending in `Label`; ASCII letters,
    digits and underscores, beginning with a letter."""
    if not (key[:1].isascii() and key[:1].isalpha() and key[:1].islower()):
        return False
    if not all(c.isascii() and (c.isalnum() or c == "_") for c in key):
        return False
    if key.endswith("Label") and len(key) > len("Label"):
        return "_" not in key
    return key == key.lower() and "__" not in key and not key.endswith("_")


def placeholders(text: str) -> list[str]:
    return sorted(p for p in PLACEHOLDERS if p in text)


def collect() -> list[Entry]:
    vocabulary = (
        ui_vocab_city.ENTRIES + ui_vocab_hero.ENTRIES + ui_vocab_social.ENTRIES + composed_entries()
    )
    entries = list(LISTED) + sorted(vocabulary, key=lambda e: ui_key_order(e[0]))
    return entries


def check(entries: list[Entry]) -> None:
    keys = [k for k, _ in entries]
    require(len(keys) > MIN_IDS, f"{TABLE}: only {len(keys)} ids")
    require(len(set(keys)) == len(keys), [k for k in keys if keys.count(k) > 1])
    folded = [ui_key_order(k) for k in keys]
    require(len(set(folded)) == len(folded), f"{TABLE}: ids that differ only in case")
    bad = [k for k in keys if not is_ui_id(k)]
    require(not bad, f"{TABLE}: malformed ids {bad}")

    # Key order, and the listed ids as the head of the table.
    require(folded == sorted(folded), f"{TABLE}: ids out of key order")
    require(keys[: len(LISTED)] == [k for k, _ in LISTED])
    last_listed = ui_key_order(LISTED[-1][0])
    require(all(ui_key_order(k) > last_listed for k in keys[len(LISTED):]))

    texts = dict(entries)
    for key, text in GIVEN_EN.items():
        require(texts[key]["en"] == text, (key, texts[key]["en"]))
    for key in NAMED_ELSEWHERE:
        require(key in texts, key)
    require(texts["add_attr"]["en"].endswith(" "))
    require(texts["acc_good_remind"]["en"].startswith("*"))

    # Every language text is set, keeps the placeholders of the English one,
    # and holds nothing that the file form cannot carry.
    for key, by_lang in entries:
        require(set(by_lang) == set(TRANSLATED_AND_JP), key)
        wanted = placeholders(by_lang["en"])
        for lang, text in by_lang.items():
            require(text.strip(), (key, lang))
            require('"' not in text and "\\" not in text, (key, lang, text))
            require(placeholders(text) == wanted, (key, lang, text))

    # Where the value of an increase stands: after the words in English,
    # between them in Japanese, behind a plus sign in German.
    for key in ("add_minxin_succ", "add_people_succ"):
        en, jp, de = (texts[key][lang] for lang in ("en", "jp", "de"))
        require(en.count("{1}") == 1 and en.index("{1}") > 0 and en.endswith("{1}!"), (key, en))
        before, after = jp.split("{1}")
        require(before.rstrip("が") and after.strip("！。"), (key, jp))
        require("+{1}" in de, (key, de))

    # Each folder with a translation of its own really differs from English
    # in the bulk of its texts (short codes such as "VIP" stay alike).
    for lang in ("de", "es", "fr", "jp"):
        same = sum(1 for _, t in entries if t[lang] == t["en"])
        require(same * 20 < len(entries), (lang, same))


def build(ds: DataSet) -> None:
    entries = collect()
    validate("UILocalizationConfig", check, entries)
    ds.add_texts(TABLE, every_folder({lang: [(key, by_lang[lang]) for key, by_lang in entries]
                                      for lang in TRANSLATED_AND_JP}))
