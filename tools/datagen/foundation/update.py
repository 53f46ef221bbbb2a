"""The update screen's text table: 16 texts in one fixed order, the same in
every folder. The file keeps this order; it is not sorted."""

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED_AND_JP, every_folder

# Folders with a translation of their own; the others take the English entries.
IDEOGRAPHIC_SPACE = "\u3000"

# id -> {language: text}. French texts keep their trailing blanks.
TEXTS: list[tuple[str, dict[str, str]]] = [
    ("checkingTip", {
        "en": "Version checking ...",
        "de": "Version wird überprüft ...",
        "es": "Comprobando la versión ...",
        "fr": "Vérification de la version ...  ",
        "jp": "バージョンを確認しています...",
    }),
    ("detectedNew", {
        "en": "There is new version to be updated. ",
        "de": "Eine neue Version steht zur Aktualisierung bereit.",
        "es": "Hay una nueva versión disponible para actualizar.",
        "fr": "Une nouvelle version est disponible.  ",
        "jp": "新しいバージョンがあります。アップデートしてください。",
    }),
    ("updateSize", {
        "en": "Update packet's size:",
        "de": "Größe der Update-Pakete:",
        "es": "Tamaño de los paquetes de actualización:",
        "fr": "Taille des paquets de mise à jour : ",
        "jp": "アップデートパッケージのサイズ：",
    }),
    ("update", {
        "en": "Update",
        "de": "Aktualisieren",
        "es": "Actualizar",
        "fr": "Mettre à jour ",
        "jp": "アップデート",
    }),
    ("downloading", {
        "en": "Downloading update packets",
        "de": "Update-Pakete werden heruntergeladen",
        "es": "Descargando paquetes de actualización",
        "fr": "Téléchargement des paquets de mise à jour   ",
        "jp": "アップデートパッケージをダウンロード中",
    }),
    ("retry", {
        "en": "Retry",
        "de": "Erneut versuchen",
        "es": "Reintentar",
        "fr": "Réessayer",
        "jp": "再試行",
    }),
    ("readyToDown", {
        "en": "It's ready to download update packets.",
        "de": "Die Update-Pakete können jetzt heruntergeladen werden.",
        "es": "Los paquetes de actualización están listos para descargarse.",
        "fr": "Les paquets de mise à jour sont prêts à être téléchargés.  ",
        "jp": "アップデートパッケージのダウンロード準備ができました。",
    }),
    ("updateDateError", {
        "en": "There is error when updating, please check your network and try again.",
        "de": "Bei der Aktualisierung ist ein Fehler aufgetreten. Bitte überprüfe deine Netzwerkverbindung und versuche es erneut.",
        "es": "Se ha producido un error durante la actualización. Comprueba tu conexión de red e inténtalo de nuevo.",
        "fr": "Une erreur s'est produite pendant la mise à jour. Veuillez vérifier votre réseau et réessayer. ",
        "jp": "アップデート中にエラーが発生しました。ネットワークを確認して、もう一度お試しください。",
    }),
    ("connectionFailed", {
        "en": "Connect fail. Please check your network and try again.",
        "de": "Verbindung fehlgeschlagen. Bitte überprüfe deine Netzwerkverbindung und versuche es erneut.",
        "es": "Error de conexión. Comprueba tu conexión de red e inténtalo de nuevo.",
        "fr": "Échec de la connexion. Veuillez vérifier votre réseau et réessayer.  ",
        "jp": "接続に失敗しました。ネットワークを確認して、もう一度お試しください。",
    }),
    ("contact_us", {
        "en": "Contact us",
        "de": "Kontakt",
        "es": "Contáctanos",
        "fr": "Nous contacter ",
        "jp": "お問い合わせ",
    }),
    ("contact_us_content", {
        "en": "Phone model {1}|nCountry: {2}|nGame Version: {3}|nProblem",
        "de": "Handymodell {1}|nLand: {2}|nSpielversion: {3}|nProblem",
        "es": "Modelo de teléfono {1}|nPaís: {2}|nVersión del juego: {3}|nProblema",
        "fr": "Modèle de téléphone {1}|nPays : {2}|nVersion du jeu : {3}|nProblème",
        "jp": "機種 {1}|n国：{2}|nゲームバージョン：{3}|n問題",
    }),
    ("goto_market_tip", {
        "en": "Please download the latest version in the Market!",
        "de": "Bitte lade die neueste Version im Store herunter!",
        "es": "¡Descarga la última versión en la tienda!",
        "fr": "Veuillez télécharger la dernière version sur la boutique d'applications !  ",
        "jp": "ストアで最新バージョンをダウンロードしてください！",
    }),
    ("goto", {
        "en": "Go to",
        "de": "Gehe zu",
        "es": "Ir",
        "fr": "Aller ",
        "jp": IDEOGRAPHIC_SPACE + "移動",
    }),
    ("btn_cancel", {
        "en": "Cancel",
        "de": "Abbrechen",
        "es": "Cancelar",
        "fr": "Annuler ",
        "jp": "削除",
    }),
    ("connect_failure_tip", {
        "en": "Check your network and click 'Reconnect'",
        "de": "Überprüfe deine Netzwerkverbindung und tippe auf „Neu verbinden“",
        "es": "Comprueba tu conexión y pulsa «Reconectar»",
        "fr": "Vérifiez votre réseau et cliquez sur « Se reconnecter »  ",
        "jp": "ネットワークを確認して「再接続」をタップしてください",
    }),
    ("reConnect", {
        "en": "Reconnect",
        "de": "Neu verbinden",
        "es": "Reconectar",
        "fr": "Se reconnecter ",
        "jp": "再接続",
    }),
]

ORDER = (
    "checkingTip detectedNew updateSize update downloading retry readyToDown updateDateError "
    "connectionFailed contact_us contact_us_content goto_market_tip goto btn_cancel "
    "connect_failure_tip reConnect"
).split()

EN = {
    "checkingTip": "Version checking ...",
    "detectedNew": "There is new version to be updated. ",
    "updateSize": "Update packet's size:",
    "update": "Update",
    "downloading": "Downloading update packets",
    "retry": "Retry",
    "readyToDown": "It's ready to download update packets.",
    "updateDateError": "There is error when updating, please check your network and try again.",
    "connectionFailed": "Connect fail. Please check your network and try again.",
    "contact_us": "Contact us",
    "contact_us_content": "Phone model {1}|nCountry: {2}|nGame Version: {3}|nProblem",
    "goto_market_tip": "Please download the latest version in the Market!",
    "goto": "Go to",
    "btn_cancel": "Cancel",
    "connect_failure_tip": "Check your network and click 'Reconnect'",
    "reConnect": "Reconnect",
}


def _check(per_language: dict[str, list[tuple[str, str]]]) -> None:
    for lang, entries in per_language.items():
        require([k for k, _ in entries] == ORDER, f"update/{lang}: ids or order")
    texts = {lang: dict(entries) for lang, entries in per_language.items()}
    require(texts["en"] == EN)
    for lang in ("ko", "tr"):
        require(texts[lang] == texts["en"], lang)
    for lang in TRANSLATED_AND_JP:
        lines = texts[lang]["contact_us_content"].split("|n")
        require(len(lines) == 4, (lang, lines))
        for number, line in enumerate(lines[:3], start=1):
            require(f"{{{number}}}" in line, (lang, line))
        require("{" not in lines[3] and lines[3].strip(), (lang, lines[3]))
        if lang != "en":
            require(texts[lang] != texts["en"], f"{lang} holds no translation of its own")
    require(texts["jp"]["goto"].startswith(IDEOGRAPHIC_SPACE))
    require(texts["jp"]["btn_cancel"] == "削除")
    trailing_fr = sum(1 for t in texts["fr"].values() if t.endswith(" "))
    require(trailing_fr > len(ORDER) // 2, trailing_fr)


def build(ds: DataSet) -> None:
    own = {lang: [(key, by_lang[lang]) for key, by_lang in TEXTS] for lang in TRANSLATED_AND_JP}
    per_language = every_folder(own)
    validate("UILocalizationConfig_update", _check, per_language)
    ds.add_texts("UILocalizationConfig_update", per_language)
