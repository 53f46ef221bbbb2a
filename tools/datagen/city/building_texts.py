"""Names, summaries and descriptions of the building kinds in the five
languages that hold their own translation.

A description is a list of paragraphs: German, French and Japanese join them
with a line feed, English and Spanish with a blank. German and French names
get their trailing blank when the table is built. French punctuation that
takes a space before it (! ? : ;) takes a no-break space."""

from __future__ import annotations

from .building_kinds import (
    ACADEMY, BARRACKS, BLACKSMITH, COTTAGE, EMBASSY, FARM, HEADQUARTER, MARKET, MINE, QUARRY,
    SAWMILL, STABLE, TAVERN, VILLA, WALL, WAR_HALL, WAREHOUSE, WATCHTOWER, WAY_STATION, WORKSHOP,
)

PARAGRAPH_BY_LINE_FEED = ("de", "fr", "jp")
NAME_WITH_BLANK = ("de", "fr")

# bid -> language -> (name, summary, paragraphs of the description)
TEXTS: dict[int, dict[str, tuple[str, str, list[str]]]] = {
    FARM: {
        "en": ("Farm", "Produces food, which feeds your troops and your people.", [
            "The Farm produces food, which your troops and your population consume. Without enough food, troops will desert.",
            "Upgrading the Farm raises its food output and the amount of food it can hold.",
        ]),
        "de": ("Bauernhof", "Produziert Nahrung, die deine Truppen und dein Volk ernährt.", [
            "Der Bauernhof produziert Nahrung, die deine Truppen und deine Bevölkerung verbrauchen. Ohne genug Nahrung laufen die Truppen davon.",
            "Ein Ausbau des Bauernhofs steigert seine Nahrungsproduktion und die Menge an Nahrung, die er lagern kann.",
        ]),
        "es": ("Granja", "Produce comida, que alimenta a tus tropas y a tu pueblo.", [
            "La Granja produce comida, que consumen tus tropas y tu población. Sin comida suficiente, las tropas desertan.",
            "Mejorar la Granja aumenta su producción de comida y la cantidad de comida que puede almacenar.",
        ]),
        "fr": ("Ferme", "Produit la nourriture de vos troupes et de votre peuple.", [
            "La Ferme produit la nourriture que consomment vos troupes et votre population. Sans nourriture, les troupes désertent\u00a0!",
            "Améliorer la Ferme augmente sa production de nourriture et la quantité qu'elle peut stocker.",
        ]),
        "jp": ("農場", "部隊と民の糧となる食料を生産します。", [
            "農場は部隊と人口が消費する食料を生産します。食料が足りないと兵士が逃げ出します。",
            "農場をレベルアップすると、食料の生産量と貯蔵量が増えます。",
        ]),
    },
    SAWMILL: {
        "en": ("Sawmill", "Produces lumber, which most buildings need.", [
            "The Sawmill cuts lumber, the resource that almost every building and many troops need.",
            "Upgrading the Sawmill raises its lumber output and its lumber storage.",
        ]),
        "de": ("Sägewerk", "Produziert Holz, das die meisten Gebäude brauchen.", [
            "Das Sägewerk schneidet Holz, die Ressource, die fast jedes Gebäude und viele Truppen brauchen.",
            "Ein Ausbau des Sägewerks steigert seine Holzproduktion und sein Holzlager.",
        ]),
        "es": ("Aserradero", "Produce madera, que necesitan la mayoría de los edificios.", [
            "El Aserradero corta madera, el recurso que necesitan casi todos los edificios y muchas tropas.",
            "Mejorar el Aserradero aumenta su producción y su almacén de madera.",
        ]),
        "fr": ("Scierie", "Produit du bois, nécessaire à la plupart des bâtiments.", [
            "La Scierie débite le bois, la ressource dont ont besoin presque tous les bâtiments et de nombreuses troupes.",
            "Améliorer la Scierie augmente sa production et son stock de bois.",
        ]),
        "jp": ("製材所", "ほとんどの建物に必要な木材を生産します。", [
            "製材所は、ほぼすべての建物と多くの部隊に必要な木材を切り出します。",
            "製材所をレベルアップすると、木材の生産量と貯蔵量が増えます。",
        ]),
    },
    QUARRY: {
        "en": ("Quarry", "Produces stone for buildings and walls.", [
            "The Quarry cuts stone from the hills. Stone is needed to raise strong buildings and walls, and it is the ammunition of the catapults.",
            "Upgrading the Quarry raises its stone output and its stone storage.",
        ]),
        "de": ("Steinbruch", "Produziert Stein für Gebäude und Mauern.", [
            "Der Steinbruch bricht Stein aus den Hügeln. Stein braucht man für starke Gebäude und Mauern, und er ist die Munition der Katapulte.",
            "Ein Ausbau des Steinbruchs steigert seine Steinproduktion und sein Steinlager.",
        ]),
        "es": ("Cantera", "Produce piedra para edificios y murallas.", [
            "La Cantera extrae piedra de las colinas. La piedra es necesaria para levantar edificios sólidos y murallas, y es la munición de las catapultas.",
            "Mejorar la Cantera aumenta su producción y su almacén de piedra.",
        ]),
        "fr": ("Carrière", "Produit de la pierre pour les bâtiments et les murailles.", [
            "La Carrière extrait la pierre des collines. La pierre sert à bâtir des édifices solides et des murailles, et c'est la munition des catapultes.",
            "Améliorer la Carrière augmente sa production et son stock de pierre.",
        ]),
        "jp": ("採石場", "建物や城壁に使う石材を生産します。", [
            "採石場は丘から石を切り出します。石材は頑丈な建物や城壁を築くのに必要で、投石機の弾にもなります。",
            "採石場をレベルアップすると、石材の生産量と貯蔵量が増えます。",
        ]),
    },
    MINE: {
        "en": ("Mine", "Produces iron for weapons, armor and buildings.", [
            "The Mine digs iron, which the smiths turn into weapons and armor for your troops.",
            "Upgrading the Mine raises its iron output and its iron storage.",
        ]),
        "de": ("Mine", "Produziert Eisen für Waffen, Rüstungen und Gebäude.", [
            "Die Mine fördert Eisen, aus dem die Schmiede Waffen und Rüstungen für deine Truppen fertigen.",
            "Ein Ausbau der Mine steigert ihre Eisenproduktion und ihr Eisenlager.",
        ]),
        "es": ("Mina", "Produce hierro para armas, armaduras y edificios.", [
            "La Mina extrae hierro, con el que los herreros forjan armas y armaduras para tus tropas.",
            "Mejorar la Mina aumenta su producción y su almacén de hierro.",
        ]),
        "fr": ("Mine", "Produit du fer pour les armes, les armures et les bâtiments.", [
            "La Mine extrait le fer, que les forgerons transforment en armes et en armures pour vos troupes.",
            "Améliorer la Mine augmente sa production et son stock de fer.",
        ]),
        "jp": ("鉱山", "武器、防具、建物に使う鉄を生産します。", [
            "鉱山で掘り出した鉄は、鍛冶師の手で部隊の武器や防具になります。",
            "鉱山をレベルアップすると、鉄の生産量と貯蔵量が増えます。",
        ]),
    },
    COTTAGE: {
        "en": ("Cottage", "Houses your population. More and higher Cottages raise the population limit.", [
            "Cottages house the people of your city, who pay taxes and work in its buildings.",
            "Build more Cottages and upgrade them to raise the population limit of the city.",
        ]),
        "de": ("Wohnhaus", "Beherbergt deine Bevölkerung. Mehr und höhere Wohnhäuser erhöhen das Bevölkerungslimit.", [
            "Wohnhäuser beherbergen die Menschen deiner Stadt, die Steuern zahlen und in ihren Gebäuden arbeiten.",
            "Baue mehr Wohnhäuser und baue sie aus, um das Bevölkerungslimit der Stadt zu erhöhen.",
        ]),
        "es": ("Casa", "Aloja a tu población. Más casas y de mayor nivel elevan el límite de población.", [
            "Las casas alojan a la gente de tu ciudad, que paga impuestos y trabaja en sus edificios.",
            "Construye más casas y mejóralas para elevar el límite de población de la ciudad.",
        ]),
        "fr": ("Maison", "Loge votre population. Plus de maisons, et de plus haut niveau, relèvent la limite de population.", [
            "Les maisons logent les habitants de votre ville, qui paient l'impôt et travaillent dans ses bâtiments.",
            "Construisez plus de maisons et améliorez-les pour relever la limite de population de la ville.",
        ]),
        "jp": ("民家", "人口を収容します。民家を増やしてレベルを上げると人口上限が上がります。", [
            "民家には都市の人々が暮らし、税を納め、建物で働きます。",
            "民家を増やしてレベルアップすると、都市の人口上限が上がります。",
        ]),
    },
    HEADQUARTER: {
        "en": ("Headquarter", "The center of your city, where you set the tax rate and watch the population and the support rate.", [
            "The Headquarter is the center of your city. Here you set the tax rate and see the population and the support rate of your people. A higher tax rate brings more silver but lowers the support rate.",
            "Upgrading the Headquarter adds building space outside the city and raises the silver storage.",
            "Most other buildings cannot rise above the level of the Headquarter.",
        ]),
        "de": ("Hauptquartier", "Das Zentrum deiner Stadt: Hier legst du den Steuersatz fest und behältst Bevölkerung und Zustimmung im Blick.", [
            "Das Hauptquartier ist das Zentrum deiner Stadt. Hier legst du den Steuersatz fest und siehst die Bevölkerung und die Zustimmung deines Volkes. Ein höherer Steuersatz bringt mehr Silber, senkt aber die Zustimmung.",
            "Ein Ausbau des Hauptquartiers schafft Bauplatz außerhalb der Stadt und erhöht das Silberlager.",
            "Die meisten anderen Gebäude können nicht über die Stufe des Hauptquartiers hinaus ausgebaut werden.",
        ]),
        "es": ("Cuartel General", "El centro de tu ciudad, donde fijas la tasa de impuestos y vigilas la población y el apoyo.", [
            "El Cuartel General es el centro de tu ciudad. Aquí fijas la tasa de impuestos y ves la población y el apoyo de tu pueblo. Una tasa más alta trae más plata, pero reduce el apoyo.",
            "Mejorar el Cuartel General añade espacio de construcción fuera de la ciudad y eleva el almacén de plata.",
            "La mayoría de los demás edificios no pueden superar el nivel del Cuartel General.",
        ]),
        "fr": ("Quartier Général", "Le cœur de votre ville, où vous fixez le taux d'imposition et suivez la population et le soutien.", [
            "Le Quartier Général est le cœur de votre ville. Vous y fixez le taux d'imposition et y voyez la population et le soutien de votre peuple. Un taux plus élevé rapporte plus d'argent, mais fait baisser le soutien.",
            "Améliorer le Quartier Général ajoute de l'espace de construction hors de la ville et augmente le stock d'argent.",
            "La plupart des autres bâtiments ne peuvent pas dépasser le niveau du Quartier Général.",
        ]),
        "jp": ("本部", "都市の中心です。税率を決め、人口と支持率を確認できます。", [
            "本部は都市の中心です。ここで税率を設定し、人口と民の支持率を確認できます。税率を上げると銀貨の収入が増えますが、支持率は下がります。",
            "本部をレベルアップすると、城外の建設用地が増え、銀貨の貯蔵量が上がります。",
            "ほとんどの建物は本部のレベルを超えて強化できません。",
        ]),
    },
    ACADEMY: {
        "en": ("Academy", "Researches technologies that benefit all of your cities.", [
            "In the Academy your scholars research domestic and military technologies. What they discover benefits all of your cities.",
            "Upgrading the Academy speeds up research and opens higher technology levels.",
        ]),
        "de": ("Akademie", "Erforscht Technologien, die allen deinen Städten zugutekommen.", [
            "In der Akademie erforschen deine Gelehrten zivile und militärische Technologien. Ihre Entdeckungen kommen allen deinen Städten zugute.",
            "Ein Ausbau der Akademie beschleunigt die Forschung und schaltet höhere Technologiestufen frei.",
        ]),
        "es": ("Academia", "Investiga tecnologías que benefician a todas tus ciudades.", [
            "En la Academia tus eruditos investigan tecnologías civiles y militares. Sus descubrimientos benefician a todas tus ciudades.",
            "Mejorar la Academia acelera la investigación y abre niveles tecnológicos superiores.",
        ]),
        "fr": ("Académie", "Recherche des technologies qui profitent à toutes vos villes.", [
            "À l'Académie, vos savants recherchent des technologies civiles et militaires. Leurs découvertes profitent à toutes vos villes.",
            "Améliorer l'Académie accélère la recherche et ouvre des niveaux de technologie supérieurs.",
        ]),
        "jp": ("学院", "すべての都市に効果がある技術を研究します。", [
            "学院では学者たちが内政と軍事の技術を研究します。その成果はすべての都市に及びます。",
            "学院をレベルアップすると、研究速度が上がり、より高い技術レベルを研究できるようになります。",
        ]),
    },
    WAR_HALL: {
        "en": ("War Hall", "Assembles your armies and holds the defense against occupation and plunder.", [
            "The War Hall is where armies are assembled and where you set the anti-occupation and anti-plunder deployment of the city. The wounded are cared for here as well.",
            "Upgrading the War Hall raises how many Barracks the city may hold and how many wounded it can heal.",
        ]),
        "de": ("Kriegshalle", "Stellt deine Armeen auf und organisiert die Verteidigung gegen Besetzung und Plünderung.", [
            "In der Kriegshalle werden Armeen aufgestellt, und hier legst du fest, wie die Stadt gegen Besetzung und Plünderung verteidigt wird. Außerdem werden hier die Verwundeten gepflegt.",
            "Ein Ausbau der Kriegshalle erhöht, wie viele Kasernen die Stadt haben darf und wie viele Verwundete sie heilen kann.",
        ]),
        "es": ("Salón de Guerra", "Reúne tus ejércitos y organiza la defensa contra la ocupación y el saqueo.", [
            "En el Salón de Guerra se reúnen los ejércitos y se fija el despliegue de la ciudad contra la ocupación y el saqueo. Aquí también se atiende a los heridos.",
            "Mejorar el Salón de Guerra aumenta cuántos cuarteles puede tener la ciudad y cuántos heridos puede curar.",
        ]),
        "fr": ("Salle de Guerre", "Rassemble vos armées et organise la défense contre l'occupation et le pillage.", [
            "La Salle de Guerre rassemble les armées et règle le déploiement de la ville contre l'occupation et le pillage. On y soigne aussi les blessés.",
            "Améliorer la Salle de Guerre augmente le nombre de casernes autorisées dans la ville et le nombre de blessés qu'elle peut soigner.",
        ]),
        "jp": ("軍議所", "軍を編成し、占領と略奪に対する防衛を指揮します。", [
            "軍議所では軍を編成し、都市の占領防止と略奪防止の配置を決めます。負傷兵の治療もここで行います。",
            "軍議所をレベルアップすると、建てられる兵舎の数と治療できる負傷兵の数が増えます。",
        ]),
    },
    BARRACKS: {
        "en": ("Barracks", "Trains and dismisses soldiers.", [
            "The Barracks train new soldiers and dismiss the ones you no longer need.",
            "Upgrading the Barracks unlocks higher troops and raises the troop limit.",
        ]),
        "de": ("Kaserne", "Bildet Soldaten aus und entlässt sie.", [
            "In der Kaserne werden neue Soldaten ausgebildet und nicht mehr benötigte entlassen.",
            "Ein Ausbau der Kaserne schaltet stärkere Truppen frei und erhöht das Truppenlimit.",
        ]),
        "es": ("Cuartel", "Entrena y licencia soldados.", [
            "En el Cuartel se entrenan nuevos soldados y se licencian los que ya no necesitas.",
            "Mejorar el Cuartel desbloquea tropas superiores y eleva el límite de tropas.",
        ]),
        "fr": ("Caserne", "Entraîne et renvoie des soldats.", [
            "La Caserne entraîne de nouveaux soldats et renvoie ceux dont vous n'avez plus besoin.",
            "Améliorer la Caserne débloque des troupes supérieures et augmente la limite de troupes.",
        ]),
        "jp": ("兵舎", "兵士を訓練し、解雇します。", [
            "兵舎では新しい兵士を訓練し、不要になった兵士を解雇します。",
            "兵舎をレベルアップすると、上位の兵種が解放され、兵力上限が上がります。",
        ]),
    },
    TAVERN: {
        "en": ("Tavern", "Recruits heroes of different qualities.", [
            "Heroes of different qualities stop at the Tavern, looking for a lord to serve. Recruit them here.",
            "Upgrading the Tavern lets more heroes take the field.",
        ]),
        "de": ("Taverne", "Rekrutiert Helden unterschiedlicher Qualität.", [
            "In der Taverne kehren Helden unterschiedlicher Qualität ein, die einen Herrn suchen, dem sie dienen können. Hier kannst du sie rekrutieren.",
            "Ein Ausbau der Taverne lässt mehr Helden ins Feld ziehen.",
        ]),
        "es": ("Taberna", "Recluta héroes de distintas calidades.", [
            "Héroes de distintas calidades pasan por la Taberna en busca de un señor al que servir. Reclútalos aquí.",
            "Mejorar la Taberna permite que más héroes salgan al campo.",
        ]),
        "fr": ("Taverne", "Recrute des héros de différentes qualités.", [
            "Des héros de différentes qualités font halte à la Taverne, en quête d'un seigneur à servir. Recrutez-les ici\u00a0!",
            "Améliorer la Taverne permet d'envoyer plus de héros sur le terrain.",
        ]),
        "jp": ("酒場", "さまざまな品質の英雄を登用します。", [
            "酒場には仕える主君を探すさまざまな品質の英雄が立ち寄ります。ここで登用しましょう。",
            "酒場をレベルアップすると、出陣できる英雄が増えます。",
        ]),
    },
    VILLA: {
        "en": ("Villa", "Holds the heroes you have recruited.", [
            "The Villa houses the heroes who have joined you.",
            "Upgrading the Villa raises the number of heroes it can hold.",
        ]),
        "de": ("Villa", "Beherbergt die Helden, die du rekrutiert hast.", [
            "In der Villa wohnen die Helden, die sich dir angeschlossen haben.",
            "Ein Ausbau der Villa erhöht die Zahl der Helden, die sie aufnehmen kann.",
        ]),
        "es": ("Villa", "Aloja a los héroes que has reclutado.", [
            "En la Villa viven los héroes que se han unido a ti.",
            "Mejorar la Villa aumenta el número de héroes que puede alojar.",
        ]),
        "fr": ("Villa", "Accueille les héros que vous avez recrutés.", [
            "La Villa loge les héros qui vous ont rejoint.",
            "Améliorer la Villa augmente le nombre de héros qu'elle peut accueillir.",
        ]),
        "jp": ("邸宅", "登用した英雄が滞在します。", [
            "邸宅には配下に加わった英雄たちが暮らしています。",
            "邸宅をレベルアップすると、収容できる英雄の数が増えます。",
        ]),
    },
    EMBASSY: {
        "en": ("Embassy", "Handles alliance matters: the garrisons of allies and help from allies.", [
            "The Embassy handles the affairs of your alliance. Allied troops stationed in your city stay here, and from here your allies can help you.",
            "Upgrading the Embassy raises the number of allied garrisons that the city can take in.",
        ]),
        "de": ("Botschaft", "Kümmert sich um Allianzangelegenheiten: verbündete Garnisonen und Hilfe von Verbündeten.", [
            "Die Botschaft kümmert sich um die Angelegenheiten deiner Allianz. Verbündete Truppen, die in deiner Stadt stationiert sind, bleiben hier, und von hier aus können dir Verbündete helfen.",
            "Ein Ausbau der Botschaft erhöht die Zahl der verbündeten Garnisonen, die die Stadt aufnehmen kann.",
        ]),
        "es": ("Embajada", "Gestiona los asuntos de la alianza: las guarniciones y la ayuda de los aliados.", [
            "La Embajada gestiona los asuntos de tu alianza. Las tropas aliadas destacadas en tu ciudad se alojan aquí, y desde aquí tus aliados pueden ayudarte.",
            "Mejorar la Embajada aumenta el número de guarniciones aliadas que la ciudad puede acoger.",
        ]),
        "fr": ("Ambassade", "Gère les affaires de l'alliance\u00a0: garnisons et aide des alliés.", [
            "L'Ambassade gère les affaires de votre alliance. Les troupes alliées stationnées dans votre ville y logent, et vos alliés peuvent vous aider depuis ce lieu.",
            "Améliorer l'Ambassade augmente le nombre de garnisons alliées que la ville peut accueillir.",
        ]),
        "jp": ("大使館", "同盟の事務を担当します。同盟軍の駐屯と同盟からの援助を扱います。", [
            "大使館は同盟の事務を担当します。都市に駐屯する同盟軍はここに滞在し、同盟の仲間はここから援助できます。",
            "大使館をレベルアップすると、受け入れられる同盟軍の駐屯数が増えます。",
        ]),
    },
    MARKET: {
        "en": ("Market", "Trades resources with other players.", [
            "At the Market you buy and sell resources with other players and send resources to your allies.",
            "Upgrading the Market adds trade queues and raises the trade and transport limits.",
        ]),
        "de": ("Markt", "Hier handelst du mit anderen Spielern Ressourcen.", [
            "Auf dem Markt kaufst und verkaufst du Ressourcen mit anderen Spielern und schickst deinen Verbündeten Ressourcen.",
            "Ein Ausbau des Marktes fügt Handelswarteschlangen hinzu und erhöht die Handels- und Transportlimits.",
        ]),
        "es": ("Mercado", "Comercia recursos con otros jugadores.", [
            "En el Mercado compras y vendes recursos con otros jugadores y envías recursos a tus aliados.",
            "Mejorar el Mercado añade colas de comercio y eleva los límites de comercio y transporte.",
        ]),
        "fr": ("Marché", "Échange des ressources avec d'autres joueurs.", [
            "Au Marché, vous achetez et vendez des ressources avec d'autres joueurs et en envoyez à vos alliés.",
            "Améliorer le Marché ajoute des files de commerce et relève les limites de commerce et de transport.",
        ]),
        "jp": ("市場", "ほかのプレイヤーと資源を取引します。", [
            "市場ではほかのプレイヤーと資源を売買し、同盟の仲間に資源を送ることができます。",
            "市場をレベルアップすると、取引キューが増え、取引と輸送の上限が上がります。",
        ]),
    },
    BLACKSMITH: {
        "en": ("Blacksmith", "Forges weapons and equipment for your armies.", [
            "The Blacksmith forges weapons and equipment for your heroes and armies from the materials you gather.",
            "Upgrading the Blacksmith speeds up forging.",
        ]),
        "de": ("Schmiede", "Schmiedet Waffen und Ausrüstung für deine Armeen.", [
            "Die Schmiede fertigt aus den gesammelten Materialien Waffen und Ausrüstung für deine Helden und Armeen.",
            "Ein Ausbau der Schmiede beschleunigt das Schmieden.",
        ]),
        "es": ("Herrería", "Forja armas y equipo para tus ejércitos.", [
            "La Herrería forja armas y equipo para tus héroes y ejércitos con los materiales que reúnes.",
            "Mejorar la Herrería acelera la forja.",
        ]),
        "fr": ("Forge", "Forge des armes et de l'équipement pour vos armées.", [
            "La Forge fabrique des armes et de l'équipement pour vos héros et vos armées à partir des matériaux que vous récoltez.",
            "Améliorer la Forge accélère la fabrication.",
        ]),
        "jp": ("鍛冶屋", "軍のために武器と装備を鍛造します。", [
            "鍛冶屋は集めた素材から英雄と軍のための武器や装備を鍛造します。",
            "鍛冶屋をレベルアップすると、鍛造速度が上がります。",
        ]),
    },
    WORKSHOP: {
        "en": ("Workshop", "Crafts gems and machines.", [
            "The Workshop cuts gems and builds machines. It is needed for machine troops and for the defenses of the Wall.",
            "Upgrading the Workshop speeds up crafting.",
        ]),
        "de": ("Werkstatt", "Fertigt Edelsteine und Maschinen.", [
            "Die Werkstatt schleift Edelsteine und baut Maschinen. Sie wird für Maschinentruppen und für die Verteidigungsanlagen der Mauer gebraucht.",
            "Ein Ausbau der Werkstatt beschleunigt die Fertigung.",
        ]),
        "es": ("Taller", "Fabrica gemas y máquinas.", [
            "El Taller talla gemas y construye máquinas. Es necesario para las tropas de máquinas y para las defensas de la Muralla.",
            "Mejorar el Taller acelera la fabricación.",
        ]),
        "fr": ("Atelier", "Fabrique des gemmes et des machines.", [
            "L'Atelier taille des gemmes et construit des machines. Il est nécessaire aux troupes mécaniques et aux défenses de la Muraille.",
            "Améliorer l'Atelier accélère la fabrication.",
        ]),
        "jp": ("工房", "宝石と兵器を製作します。", [
            "工房では宝石を加工し、兵器を製作します。兵器部隊と城壁の防御施設に必要です。",
            "工房をレベルアップすると、製作速度が上がります。",
        ]),
    },
    STABLE: {
        "en": ("Stable", "Needed to train cavalry; raises mounts.", [
            "Without a Stable no cavalry can be trained. Here your grooms also feed and raise the mounts of your heroes.",
            "Upgrading the Stable makes feeding more effective.",
        ]),
        "de": ("Stall", "Wird für die Ausbildung von Kavallerie gebraucht und zieht Reittiere auf.", [
            "Ohne Stall kann keine Kavallerie ausgebildet werden. Hier füttern deine Stallknechte auch die Reittiere deiner Helden und ziehen sie auf.",
            "Ein Ausbau des Stalls macht das Füttern wirksamer.",
        ]),
        "es": ("Establo", "Necesario para entrenar caballería; cría monturas.", [
            "Sin un Establo no se puede entrenar caballería. Aquí tus mozos también alimentan y crían las monturas de tus héroes.",
            "Mejorar el Establo hace más eficaz la alimentación.",
        ]),
        "fr": ("Écurie", "Nécessaire pour entraîner la cavalerie\u00a0; élève les montures.", [
            "Sans Écurie, impossible d'entraîner de la cavalerie. Vos palefreniers y nourrissent et élèvent aussi les montures de vos héros.",
            "Améliorer l'Écurie rend le nourrissage plus efficace.",
        ]),
        "jp": ("厩舎", "騎兵の訓練に必要で、馬を育てます。", [
            "厩舎がなければ騎兵を訓練できません。ここでは馬丁が英雄の馬に餌を与えて育てます。",
            "厩舎をレベルアップすると、餌の効果が上がります。",
        ]),
    },
    WAREHOUSE: {
        "en": ("Warehouse", "Stores and packs resources; what it stores cannot be plundered.", [
            "The Warehouse stores and packs resources. Resources kept in it cannot be plundered by enemies.",
            "Upgrading the Warehouse raises its storage limit.",
        ]),
        "de": ("Lagerhaus", "Lagert und verpackt Ressourcen; was es lagert, kann nicht geplündert werden.", [
            "Das Lagerhaus lagert und verpackt Ressourcen. Was darin liegt, können Feinde nicht plündern.",
            "Ein Ausbau des Lagerhauses erhöht sein Lagerlimit.",
        ]),
        "es": ("Almacén", "Almacena y empaqueta recursos; lo que guarda no puede ser saqueado.", [
            "El Almacén guarda y empaqueta recursos. Los enemigos no pueden saquear los recursos que contiene.",
            "Mejorar el Almacén eleva su límite de almacenamiento.",
        ]),
        "fr": ("Entrepôt", "Stocke et emballe les ressources\u00a0; ce qu'il stocke ne peut pas être pillé.", [
            "L'Entrepôt stocke et emballe les ressources. Les ressources qu'il contient ne peuvent pas être pillées par l'ennemi.",
            "Améliorer l'Entrepôt augmente sa limite de stockage.",
        ]),
        "jp": ("倉庫", "資源を保管・梱包します。保管した資源は略奪されません。", [
            "倉庫は資源を保管し、梱包します。倉庫にある資源は敵に略奪されません。",
            "倉庫をレベルアップすると、保管上限が上がります。",
        ]),
    },
    WAY_STATION: {
        "en": ("Way Station", "Speeds up the dispatch of armies and the transport of resources.", [
            "The Way Station keeps fresh horses and supplies ready along the roads, so that armies set out faster and resources arrive sooner.",
            "Upgrading the Way Station raises the speed bonus.",
        ]),
        "de": ("Poststation", "Beschleunigt den Abmarsch von Armeen und den Transport von Ressourcen.", [
            "Die Poststation hält entlang der Straßen frische Pferde und Vorräte bereit, damit Armeen schneller aufbrechen und Ressourcen früher ankommen.",
            "Ein Ausbau der Poststation erhöht den Tempobonus.",
        ]),
        "es": ("Estación de Postas", "Acelera la salida de los ejércitos y el transporte de recursos.", [
            "La Estación de Postas tiene caballos de refresco y provisiones a lo largo de los caminos, para que los ejércitos partan más rápido y los recursos lleguen antes.",
            "Mejorar la Estación de Postas aumenta la bonificación de velocidad.",
        ]),
        "fr": ("Relais", "Accélère le départ des armées et le transport des ressources.", [
            "Le Relais tient prêts des chevaux frais et des vivres le long des routes\u00a0: les armées partent plus vite et les ressources arrivent plus tôt.",
            "Améliorer le Relais augmente le bonus de vitesse.",
        ]),
        "jp": ("駅站", "軍の出発と資源の輸送を速めます。", [
            "駅站は街道沿いに替え馬と物資を用意しているので、軍はより早く出発し、資源はより早く届きます。",
            "駅站をレベルアップすると、速度ボーナスが上がります。",
        ]),
    },
    WATCHTOWER: {
        "en": ("Watchtower", "Warns of incoming enemies.", [
            "From the Watchtower your sentries watch the roads and warn you of incoming enemies. Scouts are trained here too.",
            "The higher the Watchtower, the more it tells you about an approaching army.",
        ]),
        "de": ("Wachturm", "Warnt vor anrückenden Feinden.", [
            "Vom Wachturm aus beobachten deine Wachen die Straßen und warnen dich vor anrückenden Feinden. Hier werden auch Späher ausgebildet.",
            "Je höher der Wachturm, desto mehr verrät er dir über eine anrückende Armee.",
        ]),
        "es": ("Atalaya", "Avisa de la llegada de enemigos.", [
            "Desde la Atalaya tus centinelas vigilan los caminos y te avisan de los enemigos que se acercan. Aquí también se entrenan exploradores.",
            "Cuanto más alta la Atalaya, más te revela sobre un ejército que se aproxima.",
        ]),
        "fr": ("Tour de Guet", "Avertit de l'arrivée des ennemis.", [
            "Du haut de la Tour de Guet, vos sentinelles surveillent les routes et vous avertissent de l'approche des ennemis. On y entraîne aussi les éclaireurs.",
            "Plus la Tour de Guet est haute, plus elle vous renseigne sur une armée qui approche.",
        ]),
        "jp": ("見張り台", "敵の接近を知らせます。", [
            "見張り台から見張りが街道を監視し、敵の接近を知らせます。斥候の訓練もここで行います。",
            "見張り台のレベルが高いほど、接近する軍について多くの情報が得られます。",
        ]),
    },
    WALL: {
        "en": ("Wall", "Protects the city; wall defenses are built in it.", [
            "The Wall protects your city. Wall defenses are built in it, and it strengthens your defenders against occupation.",
            "Upgrading the Wall unlocks more kinds of defenses and raises how many it can hold.",
        ]),
        "de": ("Mauer", "Schützt die Stadt; in ihr werden Verteidigungsanlagen errichtet.", [
            "Die Mauer schützt deine Stadt. In ihr werden Verteidigungsanlagen errichtet, und sie stärkt deine Verteidiger gegen Besetzung.",
            "Ein Ausbau der Mauer schaltet weitere Arten von Verteidigungsanlagen frei und erhöht, wie viele sie aufnehmen kann.",
        ]),
        "es": ("Muralla", "Protege la ciudad; en ella se construyen las defensas.", [
            "La Muralla protege tu ciudad. En ella se construyen las defensas, y refuerza a tus defensores contra la ocupación.",
            "Mejorar la Muralla desbloquea más tipos de defensas y aumenta cuántas puede albergar.",
        ]),
        "fr": ("Muraille", "Protège la ville\u00a0; on y construit les défenses.", [
            "La Muraille protège votre ville. On y construit les défenses, et elle renforce vos défenseurs contre l'occupation.",
            "Améliorer la Muraille débloque de nouveaux types de défenses et augmente le nombre qu'elle peut accueillir.",
        ]),
        "jp": ("城壁", "都市を守ります。防御施設は城壁に建設します。", [
            "城壁は都市を守ります。防御施設は城壁に建設され、占領に対する守備兵を強化します。",
            "城壁をレベルアップすると、建設できる防御施設の種類と数が増えます。",
        ]),
    },
}


def name(bid: int, lang: str) -> str:
    text = TEXTS[bid][lang][0]
    return text + " " if lang in NAME_WITH_BLANK else text


def summary(bid: int, lang: str) -> str:
    return TEXTS[bid][lang][1]


def description(bid: int, lang: str) -> str:
    joiner = "\n" if lang in PARAGRAPH_BY_LINE_FEED else " "
    return joiner.join(TEXTS[bid][lang][2])
