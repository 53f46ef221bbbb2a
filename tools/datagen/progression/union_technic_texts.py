"""Texts of the alliance technologies (`cfg_union_technic_kv`: a name and an
effect line per technology) and of their tiers (`cfg_union_technic_stage_kv`).

The technology texts have their own translation in German, English, Spanish,
French, Korean and Turkish; the Japanese folder holds the English entries.
Every German, French and Korean text ends in a blank, as do the English
names of technologies 13 and 17. The names and effect lines of the
technologies against NPC county towns keep the English city type names in
English, Spanish, Korean and Turkish. The tier names have their own
translation in German, English, Spanish and French only."""

from __future__ import annotations

from checks import require, validate
from formats import LANGUAGES, TRANSLATED, every_folder
from military.force_warnings import CITY_TYPE_NAMES

# The English names as the alliance's views show them.
EN_NAMES = {
    1: "Alliance Expansion", 2: "Reliable ally", 3: "Alliance donation", 4: "Alliance wish",
    5: "Collection speed", 6: "Hero training", 7: "Eminent reputation", 8: "Mutual exchange",
    9: "Transport load", 10: "Fraternal interdependence", 11: "Intercept casualty rate",
    12: "Stock discount", 13: "Purchase discount ", 14: "Alliance defense construction",
    15: "Alliance defense", 16: "Alliance def attack", 17: "Alliance defense durability ",
    18: "Alliance defense repair", 19: "County Town I attack", 20: "County Town I defense",
    21: "County Town I durability", 22: "County Town II attack", 23: "County Town II defense",
    24: "County Town II durability",
}

TECHNIC_LANGUAGES = ("de", "en", "es", "fr", "ko", "tr")
TRAILING_BLANK = ("de", "fr", "ko")
EN_TRAILING_BLANK = (13, 17)

# tid -> language -> (name, effect line); the blanks that every German,
# French and Korean text ends in are added when the table is assembled.
TEXTS: dict[int, dict[str, tuple[str, str]]] = {
    1: {
        "en": ("Alliance Expansion", "Increases the alliance's member limit."),
        "de": ("Allianzerweiterung", "Erhöht die Mitgliedergrenze der Allianz."),
        "es": ("Expansión de la alianza", "Aumenta el límite de miembros de la alianza."),
        "fr": ("Expansion de l'alliance", "Augmente la limite de membres de l'alliance."),
        "ko": ("연맹 확장", "연맹의 최대 인원을 늘립니다."),
        "tr": ("İttifak Genişlemesi", "İttifakın üye sınırını artırır."),
    },
    2: {
        "en": ("Reliable ally", "Strengthens the help that allies give."),
        "de": ("Verlässlicher Verbündeter", "Verstärkt die Hilfe der Verbündeten."),
        "es": ("Aliado fiable", "Refuerza la ayuda que prestan los aliados."),
        "fr": ("Allié fiable", "Renforce l'aide apportée par les alliés."),
        "ko": ("든든한 동맹", "동맹이 주는 도움을 강화합니다."),
        "tr": ("Güvenilir Müttefik", "Müttefiklerin verdiği yardımı güçlendirir."),
    },
    3: {
        "en": ("Alliance donation", "Shortens the cooldown of a single donation."),
        "de": ("Allianzspende", "Verkürzt die Abklingzeit einer einzelnen Spende."),
        "es": ("Donación de la alianza", "Reduce el tiempo de espera de cada donación."),
        "fr": ("Don à l'alliance", "Réduit le temps de recharge d'un don."),
        "ko": ("연맹 기부", "기부 한 번의 대기 시간을 줄입니다."),
        "tr": ("İttifak Bağışı", "Tek bir bağışın bekleme süresini kısaltır."),
    },
    4: {
        "en": ("Alliance wish", "Shortens the alliance wish time."),
        "de": ("Allianzwunsch", "Verkürzt die Wunschzeit der Allianz."),
        "es": ("Deseo de la alianza", "Reduce el tiempo de los deseos de la alianza."),
        "fr": ("Vœu de l'alliance", "Réduit la durée des vœux de l'alliance."),
        "ko": ("연맹 소원", "연맹 소원 시간을 줄입니다."),
        "tr": ("İttifak Dileği", "İttifak dileği süresini kısaltır."),
    },
    5: {
        "en": ("Collection speed", "Increases gathering speed."),
        "de": ("Sammelgeschwindigkeit", "Erhöht die Sammelgeschwindigkeit."),
        "es": ("Velocidad de recolección", "Aumenta la velocidad de recolección."),
        "fr": ("Vitesse de collecte", "Augmente la vitesse de collecte."),
        "ko": ("채집 속도", "채집 속도를 높입니다."),
        "tr": ("Toplama Hızı", "Toplama hızını artırır."),
    },
    6: {
        "en": ("Hero training", "Increases the experience that heroes gain."),
        "de": ("Heldentraining", "Erhöht die Erfahrung, die Helden erhalten."),
        "es": ("Entrenamiento de héroes", "Aumenta la experiencia que obtienen los héroes."),
        "fr": ("Entraînement des héros", "Augmente l'expérience gagnée par les héros."),
        "ko": ("영웅 훈련", "영웅이 얻는 경험치를 늘립니다."),
        "tr": ("Kahraman Eğitimi", "Kahramanların kazandığı deneyimi artırır."),
    },
    7: {
        "en": ("Eminent reputation", "Increases the reputation that members gain."),
        "de": ("Hohes Ansehen", "Erhöht das Ansehen, das Mitglieder erhalten."),
        "es": ("Reputación eminente", "Aumenta la reputación que obtienen los miembros."),
        "fr": ("Réputation éminente", "Augmente la réputation gagnée par les membres."),
        "ko": ("높은 명성", "멤버가 얻는 명성을 늘립니다."),
        "tr": ("Seçkin İtibar", "Üyelerin kazandığı itibarı artırır."),
    },
    8: {
        "en": ("Mutual exchange", "Increases transport speed."),
        "de": ("Gegenseitiger Austausch", "Erhöht die Transportgeschwindigkeit."),
        "es": ("Intercambio mutuo", "Aumenta la velocidad de transporte."),
        "fr": ("Échange mutuel", "Augmente la vitesse de transport."),
        "ko": ("상호 교류", "수송 속도를 높입니다."),
        "tr": ("Karşılıklı Değişim", "Taşıma hızını artırır."),
    },
    9: {
        "en": ("Transport load", "Increases transport load."),
        "de": ("Transportlast", "Erhöht die Transportlast."),
        "es": ("Carga de transporte", "Aumenta la carga de transporte."),
        "fr": ("Charge de transport", "Augmente la charge de transport."),
        "ko": ("수송 적재량", "수송 적재량을 늘립니다."),
        "tr": ("Taşıma Yükü", "Taşıma yükünü artırır."),
    },
    10: {
        "en": ("Fraternal interdependence", "Increases dispatch speed."),
        "de": ("Brüderlicher Zusammenhalt", "Erhöht die Entsendegeschwindigkeit."),
        "es": ("Interdependencia fraternal", "Aumenta la velocidad de envío de tropas."),
        "fr": ("Solidarité fraternelle", "Augmente la vitesse d'envoi des troupes."),
        "ko": ("형제의 결속", "파견 속도를 높입니다."),
        "tr": ("Kardeşçe Dayanışma", "Gönderme hızını artırır."),
    },
    11: {
        "en": ("Intercept casualty rate",
               "Increases the wounded share of interceptions when assisting an ally's defense."),
        "de": ("Abfang-Verwundetenrate",
               "Erhöht den Anteil der Verwundeten beim Abfangen, wenn du einem Verbündeten bei der Verteidigung hilfst."),
        "es": ("Tasa de heridos en intercepción",
               "Aumenta la proporción de heridos en las intercepciones al ayudar a defender a un aliado."),
        "fr": ("Taux de blessés à l'interception",
               "Augmente la part de blessés lors des interceptions quand vous aidez un allié à se défendre."),
        "ko": ("요격 부상률", "동맹의 방어를 지원할 때 요격의 부상병 비율을 높입니다."),
        "tr": ("Önleme Yaralı Oranı", "Bir müttefikin savunmasına yardım ederken önlemelerdeki yaralı payını artırır."),
    },
    12: {
        "en": ("Stock discount", "Lowers the stock price of the alliance shop."),
        "de": ("Lagerrabatt", "Senkt den Lagerpreis des Allianzladens."),
        "es": ("Descuento de existencias", "Reduce el precio de reposición de la tienda de la alianza."),
        "fr": ("Remise sur le stock", "Baisse le prix de réapprovisionnement de la boutique d'alliance."),
        "ko": ("재고 할인", "연맹 상점의 입고 가격을 낮춥니다."),
        "tr": ("Stok İndirimi", "İttifak mağazasının stok fiyatını düşürür."),
    },
    13: {
        "en": ("Purchase discount ", "Lowers the purchase price of the alliance shop."),
        "de": ("Kaufrabatt", "Senkt den Kaufpreis des Allianzladens."),
        "es": ("Descuento de compra", "Reduce el precio de compra de la tienda de la alianza."),
        "fr": ("Remise sur les achats", "Baisse le prix d'achat de la boutique d'alliance."),
        "ko": ("구매 할인", "연맹 상점의 구매 가격을 낮춥니다."),
        "tr": ("Satın Alma İndirimi", "İttifak mağazasının satın alma fiyatını düşürür."),
    },
    14: {
        "en": ("Alliance defense construction", "Speeds up the building of city defenses."),
        "de": ("Allianz-Verteidigungsbau", "Beschleunigt den Bau der Stadtverteidigung."),
        "es": ("Construcción defensiva de la alianza", "Acelera la construcción de las defensas de la ciudad."),
        "fr": ("Construction défensive de l'alliance", "Accélère la construction des défenses de la ville."),
        "ko": ("연맹 방어 건설", "도시 방어시설의 건설 속도를 높입니다."),
        "tr": ("İttifak Savunma İnşası", "Şehir savunmalarının inşasını hızlandırır."),
    },
    15: {
        "en": ("Alliance defense", "Increases the defense of city defenses."),
        "de": ("Allianz-Verteidigung", "Erhöht die Verteidigung der Stadtverteidigung."),
        "es": ("Defensa de la alianza", "Aumenta la defensa de las defensas de la ciudad."),
        "fr": ("Défense de l'alliance", "Augmente la défense des défenses de la ville."),
        "ko": ("연맹 방어", "도시 방어시설의 방어력을 높입니다."),
        "tr": ("İttifak Savunması", "Şehir savunmalarının savunmasını artırır."),
    },
    16: {
        "en": ("Alliance def attack", "Increases the attack of city defenses."),
        "de": ("Allianz-Verteidigungsangriff", "Erhöht den Angriff der Stadtverteidigung."),
        "es": ("Ataque defensivo de la alianza", "Aumenta el ataque de las defensas de la ciudad."),
        "fr": ("Attaque défensive de l'alliance", "Augmente l'attaque des défenses de la ville."),
        "ko": ("연맹 방어 공격", "도시 방어시설의 공격력을 높입니다."),
        "tr": ("İttifak Savunma Saldırısı", "Şehir savunmalarının saldırısını artırır."),
    },
    17: {
        "en": ("Alliance defense durability ", "Increases the durability of the wall and city defenses."),
        "de": ("Allianz-Verteidigungshaltbarkeit", "Erhöht die Haltbarkeit der Mauer und der Stadtverteidigung."),
        "es": ("Durabilidad defensiva de la alianza", "Aumenta la durabilidad de la muralla y de las defensas de la ciudad."),
        "fr": ("Durabilité défensive de l'alliance", "Augmente la durabilité de la muraille et des défenses de la ville."),
        "ko": ("연맹 방어 내구도", "성벽과 도시 방어시설의 내구도를 높입니다."),
        "tr": ("İttifak Savunma Dayanıklılığı", "Surun ve şehir savunmalarının dayanıklılığını artırır."),
    },
    18: {
        "en": ("Alliance defense repair", "Increases the repair rate of city defenses."),
        "de": ("Allianz-Verteidigungsreparatur", "Erhöht die Reparaturrate der Stadtverteidigung."),
        "es": ("Reparación defensiva de la alianza", "Aumenta la velocidad de reparación de las defensas de la ciudad."),
        "fr": ("Réparation défensive de l'alliance", "Augmente la vitesse de réparation des défenses de la ville."),
        "ko": ("연맹 방어 수리", "도시 방어시설의 수리 속도를 높입니다."),
        "tr": ("İttifak Savunma Onarımı", "Şehir savunmalarının onarım hızını artırır."),
    },
}

# The six technologies against NPC county towns: one text per language for
# each of attack, defense and durability, with the county town's name put in.
# What each weakens: the defence, the attack and the HP of the defenders.
COUNTY_TOWN_WORDS = {
    "en": {1: CITY_TYPE_NAMES[1], 2: CITY_TYPE_NAMES[2]},
    "es": {1: CITY_TYPE_NAMES[1], 2: CITY_TYPE_NAMES[2]},
    "ko": {1: CITY_TYPE_NAMES[1], 2: CITY_TYPE_NAMES[2]},
    "tr": {1: CITY_TYPE_NAMES[1], 2: CITY_TYPE_NAMES[2]},
    "de": {1: ("Schloss", "Schlosses", "eines"), 2: ("Festung", "Festung", "einer")},
    "fr": {1: "Château I", 2: "Château II"},
}


def _county_town_texts(lang: str, town: int) -> tuple[tuple[str, str], ...]:
    """(name, effect line) of the attack, defense and durability technologies."""
    w = COUNTY_TOWN_WORDS[lang][town]
    if lang == "en":
        line = "Weakens the {} of the defenders when occupying an NPC " + w + "."
        return ((f"{w} attack", line.format("defense")), (f"{w} defense", line.format("attack")),
                (f"{w} durability", line.format("HP")))
    if lang == "es":
        line = "Debilita {} de los defensores al ocupar un " + w + " PNJ."
        return ((f"Ataque contra {w}", line.format("la defensa")), (f"Defensa contra {w}", line.format("el ataque")),
                (f"Durabilidad contra {w}", line.format("la vida")))
    if lang == "ko":
        line = "NPC " + w + " 점령 시 수비군의 {}을 약화시킵니다."
        return ((f"{w} 공격", line.format("방어력")), (f"{w} 방어", line.format("공격력")),
                (f"{w} 내구도", line.format("체력")))
    if lang == "tr":
        line = "NPC " + w + " işgal edilirken savunucuların {} zayıflatır."
        return ((f"{w} Saldırısı", line.format("savunmasını")), (f"{w} Savunması", line.format("saldırısını")),
                (f"{w} Dayanıklılığı", line.format("canını")))
    if lang == "de":
        stem, genitive, article = w
        line = "Schwächt {} der Verteidiger beim Besetzen " + f"{article} NPC-{genitive}."
        return ((f"{stem}-Angriff", line.format("die Verteidigung")), (f"{stem}-Verteidigung", line.format("den Angriff")),
                (f"{stem}-Haltbarkeit", line.format("die Lebenspunkte")))
    require(lang == "fr")
    line = "Affaiblit {} des défenseurs lors de l'occupation d'un " + w + " PNJ."
    return ((f"Attaque de {w}", line.format("la défense")), (f"Défense de {w}", line.format("l'attaque")),
            (f"Durabilité de {w}", line.format("les PV")))


def _all_texts(county_town_techs: dict[int, tuple[int, ...]]) -> dict[int, dict[str, tuple[str, str]]]:
    out = dict(TEXTS)
    for town, tids in county_town_techs.items():
        for lang in TECHNIC_LANGUAGES:
            for tid, pair in zip(tids, _county_town_texts(lang, town), strict=True):
                out.setdefault(tid, {})[lang] = pair
    return out


def technic_entries(county_town_techs: dict[int, tuple[int, ...]]) -> dict[str, list[tuple[str, str]]]:
    """The 24 names, then the 24 effect lines, each in id order."""
    texts = _all_texts(county_town_techs)
    require(sorted(texts) == list(range(1, 25)))
    own = {}
    for lang in TECHNIC_LANGUAGES:
        blank = " " if lang in TRAILING_BLANK else ""
        names = [(f"cfg_union_technic_name_{tid}", texts[tid][lang][0] + blank) for tid in sorted(texts)]
        lines = [(f"cfg_union_technic_description_{tid}", texts[tid][lang][1] + blank) for tid in sorted(texts)]
        own[lang] = names + lines
    per_language = every_folder(own)
    validate("cfg_union_technic_kv", _check_technic, per_language, county_town_techs)
    return per_language


def _check_technic(per_language: dict[str, list[tuple[str, str]]], county_town_techs) -> None:
    require(set(LANGUAGES) - set(TECHNIC_LANGUAGES) == {"jp"} and per_language["jp"] == per_language["en"])
    for lang in TECHNIC_LANGUAGES:
        entries = dict(per_language[lang])
        require(len(entries) == 48)
        for key, text in entries.items():
            tid = int(key.rsplit("_", 1)[1])
            if lang in TRAILING_BLANK:
                require(text.endswith(" ") and not text.endswith("  "), (lang, key))
            elif lang == "en" and "_name_" in key and tid in EN_TRAILING_BLANK:
                require(text.endswith(" ") and not text.endswith("  "), key)
            else:
                require(text == text.strip(), (lang, key))
            if "_description_" in key:
                require(not any(c.isdigit() for c in text) and "{" not in text, (lang, key))
        for town, tids in county_town_techs.items():
            english = CITY_TYPE_NAMES[town]
            for tid in tids:
                for column in ("name", "description"):
                    text = entries[f"cfg_union_technic_{column}_{tid}"]
                    require((english in text) == (lang in ("en", "es", "ko", "tr")), (lang, tid, column))
        # Only the two county town types are told apart by their last letter.
        for tid in county_town_techs[1]:
            require("County Town II" not in entries[f"cfg_union_technic_name_{tid}"])
        # The Korean and Turkish texts are their own, not the English ones.
        if lang in ("ko", "tr"):
            require(all(entries[k] != t for k, t in per_language["en"] if k.endswith(("_1", "_5"))))
    en = dict(per_language["en"])
    require({tid: en[f"cfg_union_technic_name_{tid}"] for tid in range(1, 25)} == EN_NAMES)
    require(any("\uac00" <= c <= "\ud7a3" for c in dict(per_language["ko"])["cfg_union_technic_name_1"]))
    require(any(c in "ğışçöüİ" for c in dict(per_language["tr"])["cfg_union_technic_name_1"]))


STAGE_NAMES = {
    "en": "Tier-{} Technology",
    "de": "Technologie der Stufe {}",
    "es": "Tecnología de nivel {}",
    "fr": "Technologie de niveau {}",
}


def stage_entries() -> dict[str, list[tuple[str, str]]]:
    own = {lang: [(f"cfg_union_technic_stage_name_{s}", STAGE_NAMES[lang].format(s)) for s in (1, 2, 3)]
           for lang in TRANSLATED}
    per_language = every_folder(own)
    require([t for _, t in per_language["en"]] == ["Tier-1 Technology", "Tier-2 Technology", "Tier-3 Technology"])
    require(all(per_language[lang] == per_language["en"] for lang in ("jp", "ko", "tr")))
    return per_language
