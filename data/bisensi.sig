abiti	vestiti	tu abiti
abitino	abitìno (vestitino)	àbitino (abitare)
abito	vestito	io abito
accetta	scure	accoglie
accorda	accordare: concedere	accordare: intonare uno strumento
accordai	accordare: concedere	accordare: intonare uno strumento
accordammo	accordare: concedere	accordare: intonare uno strumento
accordando	accordare: concedere	accordare: intonare uno strumento
accordano	accordare: concedere	accordare: intonare uno strumento
accordante	accordare: concedere	accordare: intonare uno strumento
accordanti	accordare: concedere	accordare: intonare uno strumento
accordare	concedere	intonare uno strumento
accordarono	accordare: concedere	accordare: intonare uno strumento
accordasse	accordare: concedere	accordare: intonare uno strumento
accordassero	accordare: concedere	accordare: intonare uno strumento
accordassi	accordare: concedere	accordare: intonare uno strumento
accordassimo	accordare: concedere	accordare: intonare uno strumento
accordaste	accordare: concedere	accordare: intonare uno strumento
accordasti	accordare: concedere	accordare: intonare uno strumento
accordata	accordare: concedere	accordare: intonare uno strumento
accordate	accordare: concedere	accordare: intonare uno strumento
accordati	accordare: concedere	accordare: intonare uno strumento
accordato	accordare: concedere	accordare: intonare uno strumento
accordava	accordare: concedere	accordare: intonare uno strumento
accordavamo	accordare: concedere	accordare: intonare uno strumento
accordavano	accordare: concedere	accordare: intonare uno strumento
accordavate	accordare: concedere	accordare: intonare uno strumento
accordavi	accordare: concedere	accordare: intonare uno strumento
accordavo	accordare: concedere	accordare: intonare uno strumento
accorderà	accordare: concedere	accordare: intonare uno strumento
accorderai	accordare: concedere	accordare: intonare uno strumento
accorderanno	accordare: concedere	accordare: intonare uno strumento
accorderebbe	accordare: concedere	accordare: intonare uno strumento
accorderebbero	accordare: concedere	accordare: intonare uno strumento
accorderei	accordare: concedere	accordare: intonare uno strumento
accorderemmo	accordare: concedere	accordare: intonare uno strumento
accorderemo	accordare: concedere	accordare: intonare uno strumento
accordereste	accordare: concedere	accordare: intonare uno strumento
accorderesti	accordare: concedere	accordare: intonare uno strumento
accorderete	accordare: concedere	accordare: intonare uno strumento
accorderò	accordare: concedere	accordare: intonare uno strumento
accordi	intesa	insieme di note	accordare: concedere	accordare: intonare uno strumento
accordiamo	accordare: concedere	accordare: intonare uno strumento
accordiate	accordare: concedere	accordare: intonare uno strumento
accordino	accordare: concedere	accordare: intonare uno strumento
accordo	intesa	insieme di note	accordare: concedere	accordare: intonare uno strumento
accordò	accordare: concedere	accordare: intonare uno strumento
accusa	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusai	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusammo	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusando	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusano	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusante	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusanti	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusare	incolpare	risentire di un male (accusare un colpo)
accusarono	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusasse	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusassero	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusassi	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusassimo	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusaste	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusasti	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusata	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusate	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusati	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusato	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusava	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusavamo	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusavano	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusavate	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusavi	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusavo	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuserà	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuserai	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuseranno	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuserebbe	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuserebbero	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuserei	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuseremmo	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuseremo	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusereste	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuseresti	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuserete	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuserò	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusi	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusiamo	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusiate	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusino	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accuso	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
accusò	accusare: incolpare	accusare: risentire di un male (accusare un colpo)
acquari	vasca per pesci	segno zodiacale
acquario	vasca per pesci	segno zodiacale
acri	acerbo, acido, aspro	località (Cosenza)
acuto	brillante, geniale, ingegnoso	località (Frosinone)
adulteri	adùlteri: traditori del coniuge	adultèri: tradimenti coniugali
adultero	chi tradisce il coniuge	voce di adulterare (sofisticare)
affetta	affettare: tagliare a fette	affettare: ostentare
affettai	affettare: tagliare a fette	affettare: ostentare
affettammo	affettare: tagliare a fette	affettare: ostentare
affettando	affettare: tagliare a fette	affettare: ostentare
affettano	affettare: tagliare a fette	affettare: ostentare
affettante	affettare: tagliare a fette	affettare: ostentare
affettanti	affettare: tagliare a fette	affettare: ostentare
affettare	tagliare a fette	ostentare
affettarono	affettare: tagliare a fette	affettare: ostentare
affettasse	affettare: tagliare a fette	affettare: ostentare
affettassero	affettare: tagliare a fette	affettare: ostentare
affettassi	affettare: tagliare a fette	affettare: ostentare
affettassimo	affettare: tagliare a fette	affettare: ostentare
affettaste	affettare: tagliare a fette	affettare: ostentare
affettasti	affettare: tagliare a fette	affettare: ostentare
affettata	affettare: tagliare a fette	affettare: ostentare
affettate	affettare: tagliare a fette	affettare: ostentare
affettati	affettare: tagliare a fette	affettare: ostentare
affettato	affettare: tagliare a fette	affettare: ostentare
affettava	affettare: tagliare a fette	affettare: ostentare
affettavamo	affettare: tagliare a fette	affettare: ostentare
affettavano	affettare: tagliare a fette	affettare: ostentare
affettavate	affettare: tagliare a fette	affettare: ostentare
affettavi	affettare: tagliare a fette	affettare: ostentare
affettavo	affettare: tagliare a fette	affettare: ostentare
affetterà	affettare: tagliare a fette	affettare: ostentare
affetterai	affettare: tagliare a fette	affettare: ostentare
affetteranno	affettare: tagliare a fette	affettare: ostentare
affetterebbe	affettare: tagliare a fette	affettare: ostentare
affetterebbero	affettare: tagliare a fette	affettare: ostentare
affetterei	affettare: tagliare a fette	affettare: ostentare
affetteremmo	affettare: tagliare a fette	affettare: ostentare
affetteremo	affettare: tagliare a fette	affettare: ostentare
affettereste	affettare: tagliare a fette	affettare: ostentare
affetteresti	affettare: tagliare a fette	affettare: ostentare
affetterete	affettare: tagliare a fette	affettare: ostentare
affetterò	affettare: tagliare a fette	affettare: ostentare
affetti	sentimenti	tu affetti	affettare: tagliare a fette	affettare: ostentare
affettiamo	affettare: tagliare a fette	affettare: ostentare
affettiate	affettare: tagliare a fette	affettare: ostentare
affettino	affettare: tagliare a fette	affettare: ostentare
affetto	sentimento	io affetto (tagliare a fette)	colpito	affettare: tagliare a fette	affettare: ostentare
affettò	affettare: tagliare a fette	affettare: ostentare
affranca	affrancare: liberare	affrancare: applicare il francobollo
affrancai	affrancare: liberare	affrancare: applicare il francobollo
affrancammo	affrancare: liberare	affrancare: applicare il francobollo
affrancando	affrancare: liberare	affrancare: applicare il francobollo
affrancano	affrancare: liberare	affrancare: applicare il francobollo
affrancante	affrancare: liberare	affrancare: applicare il francobollo
affrancanti	affrancare: liberare	affrancare: applicare il francobollo
affrancare	liberare	applicare il francobollo
affrancarono	affrancare: liberare	affrancare: applicare il francobollo
affrancasse	affrancare: liberare	affrancare: applicare il francobollo
affrancassero	affrancare: liberare	affrancare: applicare il francobollo
affrancassi	affrancare: liberare	affrancare: applicare il francobollo
affrancassimo	affrancare: liberare	affrancare: applicare il francobollo
affrancaste	affrancare: liberare	affrancare: applicare il francobollo
affrancasti	affrancare: liberare	affrancare: applicare il francobollo
affrancata	affrancare: liberare	affrancare: applicare il francobollo
affrancate	affrancare: liberare	affrancare: applicare il francobollo
affrancati	affrancare: liberare	affrancare: applicare il francobollo
affrancato	affrancare: liberare	affrancare: applicare il francobollo
affrancava	affrancare: liberare	affrancare: applicare il francobollo
affrancavamo	affrancare: liberare	affrancare: applicare il francobollo
affrancavano	affrancare: liberare	affrancare: applicare il francobollo
affrancavate	affrancare: liberare	affrancare: applicare il francobollo
affrancavi	affrancare: liberare	affrancare: applicare il francobollo
affrancavo	affrancare: liberare	affrancare: applicare il francobollo
affrancherà	affrancare: liberare	affrancare: applicare il francobollo
affrancherai	affrancare: liberare	affrancare: applicare il francobollo
affrancheranno	affrancare: liberare	affrancare: applicare il francobollo
affrancherebbe	affrancare: liberare	affrancare: applicare il francobollo
affrancherebbero	affrancare: liberare	affrancare: applicare il francobollo
affrancherei	affrancare: liberare	affrancare: applicare il francobollo
affrancheremmo	affrancare: liberare	affrancare: applicare il francobollo
affrancheremo	affrancare: liberare	affrancare: applicare il francobollo
affranchereste	affrancare: liberare	affrancare: applicare il francobollo
affrancheresti	affrancare: liberare	affrancare: applicare il francobollo
affrancherete	affrancare: liberare	affrancare: applicare il francobollo
affrancherò	affrancare: liberare	affrancare: applicare il francobollo
affranchi	affrancare: liberare	affrancare: applicare il francobollo
affranchiamo	affrancare: liberare	affrancare: applicare il francobollo
affranchiate	affrancare: liberare	affrancare: applicare il francobollo
affranchino	affrancare: liberare	affrancare: applicare il francobollo
affranco	affrancare: liberare	affrancare: applicare il francobollo
affrancò	affrancare: liberare	affrancare: applicare il francobollo
africo	garbino, libeccio	località (Reggio Calabria)
agita	agìta: voce di agire	àgita: voce di agire
agiti	agìti: voce di agire	àgiti: voce di agire
agito	agìto: voce di agire	àgito: voce di agire
agra	acido, acre, aspro	località (Varese)
aguzzino	aguzzìno: boia, carceriere, carnefice	agùzzino: voce di aguzzare
aia	cortile rustico	governante
aie	cortile rustico	governante
ala	parte dell'uccello	giocatore di fascia	località (Trento)
alba	albore, aurora, far del giorno	località (Cuneo)
alberi	pianta	albero della nave
albero	pianta	albero della nave
albi	bacheca, tabella, tabellone	località (Catanzaro)
albino	privo di pigmentazione	località (Bergamo)
aldino	di Aldo Manuzio (carattere tipografico)	località (Bolzano/Bozen)
alfiere	portabandiera	pezzo degli scacchi
alfieri	portabandiera	pezzo degli scacchi
ali	parte dell'uccello	giocatore di fascia
allocchi	uccello notturno	sciocco
allocco	uccello notturno	sciocco
altare	ara, mensa sacra, tavola liturgica	località (Savona)
altera	altèra: superba	àltera: voce di alterare
alteri	altèri: superbi	àlteri: voce di alterare
altero	altèro: altezzoso, arrogante, dignitoso	àltero: voce di alterare
altissimo	eccelso, elevato, finale	località (Vicenza)
alto	apice, apogeo, cima	alzato, elevato, rialzato	acutamente, in su	località (Cuneo)
amare	adorare, piacere, prediligere	acre, aspro, cattivo
amari	liquore	non dolce
amaro	liquore	non dolce	località (Udine)
amato	adorato, caro, diletto	amare: adorare, piacere, prediligere	località (Catanzaro)
ambiti	àmbito (campo)	ambìto (desiderato)
ambito	àmbito (campo)	ambìto (desiderato)
ameno	attraente, delizioso, dilettevole	località (Novara)
americani	cocktail	degli Stati Uniti
americano	cocktail	degli Stati Uniti
ami	uncini da pesca	tu ami
amo	uncino da pesca	io amo
amorosi	affettuoso, amorevole, benevolo	località (Benevento)
ancora	àncora della nave	ancóra (di nuovo)
anela	anelare: agognare, bramare, desiderare	località (Sassari)
angolano	angolàno (dell'Angola)	àngolano (angolare)
ansa	baia, cala, curva	ansare: ansimare, boccheggiare, rantolare
anzi	all'opposto, bensì, invece	località (Potenza)
ape	insetto	motocarro
api	insetto	motocarro
apice	cima, punta, sommità	località (Benevento)
appunti	nota	proprio così
appuntino	appuntìno: con precisione	appùntino: voce di appuntare
appunto	nota	proprio così
aprica	assolato, solatio, soleggiato	località (Sondrio)
ara	altare	pappagallo	ara (arare)
arborea	vegetale	località (Oristano)
arcade	dell'Arcadia, dell'accademia dell'Arcadia	località (Treviso)
archi	arma	struttura curva	località (Chieti)
arco	arma	struttura curva	località (Trento)
ardore	arsura, caldo, calore	località (Reggio Calabria)
arena	rena, sabbia	località (Vibo Valentia)
argenta	località (Ferrara)	voce di argentare
argentino	argentìno: dell'Argentina, dal suono d'argento	argèntino: voce di argentare
ari	arare: coltivare, dissodare, lavorare	località (Chieti)
aria	atmosfera	brano d'opera
arie	atmosfera	brano d'opera
ariete	montone	segno zodiacale	macchina da guerra
armeno	dell'Armenia	lingua armena	località (Novara)
armento	bestiame, branco, gregge	località (Potenza)
armo	armare: fortificare, munire, rafforzare	località (Imperia)
arrotino	arrotìno: arrotatore	arròtino: voce di arrotare
arteria	vaso sanguigno	grande strada
arterie	vaso sanguigno	grande strada
arti	arte	arto
asini	animale	persona ignorante
asino	animale	persona ignorante
asola	occhiello	località (Mantova)
aspetti	apparenza	io aspetto
aspetto	apparenza	io aspetto
assale	asse delle ruote	aggredisce
assassino	assassìno: omicida	assàssino: voce di assassinare
asse	tavola di legno	retta di rotazione
assegni	titoli di pagamento	tu assegni
assegno	titolo di pagamento	io assegno
assi	tavole, rette	carte da gioco, campioni
assisi	assemblea generale, congresso, convegno	località (Perugia)
assista	assistere: essere presente	assistere: aiutare
assistano	assistere: essere presente	assistere: aiutare
assiste	assistere: essere presente	assistere: aiutare
assistemmo	assistere: essere presente	assistere: aiutare
assistendo	assistere: essere presente	assistere: aiutare
assistente	assistere: essere presente	assistere: aiutare
assistenti	assistere: essere presente	assistere: aiutare
assisterà	assistere: essere presente	assistere: aiutare
assisterai	assistere: essere presente	assistere: aiutare
assisteranno	assistere: essere presente	assistere: aiutare
assistere	essere presente	aiutare
assisterebbe	assistere: essere presente	assistere: aiutare
assisterebbero	assistere: essere presente	assistere: aiutare
assisterei	assistere: essere presente	assistere: aiutare
assisteremmo	assistere: essere presente	assistere: aiutare
assisteremo	assistere: essere presente	assistere: aiutare
assistereste	assistere: essere presente	assistere: aiutare
assisteresti	assistere: essere presente	assistere: aiutare
assisterete	assistere: essere presente	assistere: aiutare
assisterò	assistere: essere presente	assistere: aiutare
assistesse	assistere: essere presente	assistere: aiutare
assistessero	assistere: essere presente	assistere: aiutare
assistessi	assistere: essere presente	assistere: aiutare
assistessimo	assistere: essere presente	assistere: aiutare
assisteste	assistere: essere presente	assistere: aiutare
assistesti	assistere: essere presente	assistere: aiutare
assistete	assistere: essere presente	assistere: aiutare
assistettero	assistere: essere presente	assistere: aiutare
assistetti	assistere: essere presente	assistere: aiutare
assisteva	assistere: essere presente	assistere: aiutare
assistevamo	assistere: essere presente	assistere: aiutare
assistevano	assistere: essere presente	assistere: aiutare
assistevate	assistere: essere presente	assistere: aiutare
assistevi	assistere: essere presente	assistere: aiutare
assistevo	assistere: essere presente	assistere: aiutare
assisti	assistere: essere presente	assistere: aiutare
assistiamo	assistere: essere presente	assistere: aiutare
assistiate	assistere: essere presente	assistere: aiutare
assistita	assistere: essere presente	assistere: aiutare
assistite	assistere: essere presente	assistere: aiutare
assistiti	assistere: essere presente	assistere: aiutare
assistito	assistere: essere presente	assistere: aiutare
assisto	assistere: essere presente	assistere: aiutare
assistono	assistere: essere presente	assistere: aiutare
asso	carta vincente	località (Como)
assolo	brano solistico	voce di assolare	località (Oristano)
assunti	asserzione, enunciazione, proposizione	assumere: accettare, addossarsi, adottare
assunto	asserzione, enunciazione, proposizione	assumere: accettare, addossarsi, adottare
asta	bastone	vendita all'incanto
aste	bastone	vendita all'incanto
asti	acrimonia, animosità, inimicizia	località (Asti)
atri	androne, entrata, ingresso	località (Teramo)
attacca	attaccare: unire, incollare	attaccare: assalire
attaccai	attaccare: unire, incollare	attaccare: assalire
attaccammo	attaccare: unire, incollare	attaccare: assalire
attaccando	attaccare: unire, incollare	attaccare: assalire
attaccano	attaccare: unire, incollare	attaccare: assalire
attaccante	attaccare: unire, incollare	attaccare: assalire
attaccanti	attaccare: unire, incollare	attaccare: assalire
attaccare	unire, incollare	assalire
attaccarono	attaccare: unire, incollare	attaccare: assalire
attaccasse	attaccare: unire, incollare	attaccare: assalire
attaccassero	attaccare: unire, incollare	attaccare: assalire
attaccassi	attaccare: unire, incollare	attaccare: assalire
attaccassimo	attaccare: unire, incollare	attaccare: assalire
attaccaste	attaccare: unire, incollare	attaccare: assalire
attaccasti	attaccare: unire, incollare	attaccare: assalire
attaccata	attaccare: unire, incollare	attaccare: assalire
attaccate	attaccare: unire, incollare	attaccare: assalire
attaccati	attaccare: unire, incollare	attaccare: assalire
attaccato	attaccare: unire, incollare	attaccare: assalire
attaccava	attaccare: unire, incollare	attaccare: assalire
attaccavamo	attaccare: unire, incollare	attaccare: assalire
attaccavano	attaccare: unire, incollare	attaccare: assalire
attaccavate	attaccare: unire, incollare	attaccare: assalire
attaccavi	attaccare: unire, incollare	attaccare: assalire
attaccavo	attaccare: unire, incollare	attaccare: assalire
attaccherà	attaccare: unire, incollare	attaccare: assalire
attaccherai	attaccare: unire, incollare	attaccare: assalire
attaccheranno	attaccare: unire, incollare	attaccare: assalire
attaccherebbe	attaccare: unire, incollare	attaccare: assalire
attaccherebbero	attaccare: unire, incollare	attaccare: assalire
attaccherei	attaccare: unire, incollare	attaccare: assalire
attaccheremmo	attaccare: unire, incollare	attaccare: assalire
attaccheremo	attaccare: unire, incollare	attaccare: assalire
attacchereste	attaccare: unire, incollare	attaccare: assalire
attaccheresti	attaccare: unire, incollare	attaccare: assalire
attaccherete	attaccare: unire, incollare	attaccare: assalire
attaccherò	attaccare: unire, incollare	attaccare: assalire
attacchi	attaccare: unire, incollare	attaccare: assalire
attacchiamo	attaccare: unire, incollare	attaccare: assalire
attacchiate	attaccare: unire, incollare	attaccare: assalire
attacchino	attaccare: unire, incollare	attaccare: assalire
attacco	attaccare: unire, incollare	attaccare: assalire
attaccò	attaccare: unire, incollare	attaccare: assalire
attenda	attendere: aspettare	attendere: occuparsi di
attendano	attendere: aspettare	attendere: occuparsi di
attende	attendere: aspettare	attendere: occuparsi di
attendemmo	attendere: aspettare	attendere: occuparsi di
attendendo	attendere: aspettare	attendere: occuparsi di
attendente	attendere: aspettare	attendere: occuparsi di
attendenti	attendere: aspettare	attendere: occuparsi di
attenderà	attendere: aspettare	attendere: occuparsi di
attenderai	attendere: aspettare	attendere: occuparsi di
attenderanno	attendere: aspettare	attendere: occuparsi di
attendere	aspettare	occuparsi di
attenderebbe	attendere: aspettare	attendere: occuparsi di
attenderebbero	attendere: aspettare	attendere: occuparsi di
attenderei	attendere: aspettare	attendere: occuparsi di
attenderemmo	attendere: aspettare	attendere: occuparsi di
attenderemo	attendere: aspettare	attendere: occuparsi di
attendereste	attendere: aspettare	attendere: occuparsi di
attenderesti	attendere: aspettare	attendere: occuparsi di
attenderete	attendere: aspettare	attendere: occuparsi di
attendesse	attendere: aspettare	attendere: occuparsi di
attendessero	attendere: aspettare	attendere: occuparsi di
attendessi	attendere: aspettare	attendere: occuparsi di
attendessimo	attendere: aspettare	attendere: occuparsi di
attendeste	attendere: aspettare	attendere: occuparsi di
attendesti	attendere: aspettare	attendere: occuparsi di
attendete	attendere: aspettare	attendere: occuparsi di
attendeva	attendere: aspettare	attendere: occuparsi di
attendevamo	attendere: aspettare	attendere: occuparsi di
attendevano	attendere: aspettare	attendere: occuparsi di
attendevate	attendere: aspettare	attendere: occuparsi di
attendevi	attendere: aspettare	attendere: occuparsi di
attendevo	attendere: aspettare	attendere: occuparsi di
attendi	attendere: aspettare	attendere: occuparsi di
attendiamo	attendere: aspettare	attendere: occuparsi di
attendiate	attendere: aspettare	attendere: occuparsi di
attendo	attendere: aspettare	attendere: occuparsi di
attendono	attendere: aspettare	attendere: occuparsi di
attesa	attendere: aspettare	attendere: occuparsi di
attese	attendere: aspettare	attendere: occuparsi di
attesero	attendere: aspettare	attendere: occuparsi di
attesi	attendere: aspettare	attendere: occuparsi di
atteso	attendere: aspettare	attendere: occuparsi di
atti	azione, documento	adatto
atto	azione, documento	adatto
augusta	maestosa, venerabile	titolo delle imperatrici	località (Siracusa)
auspici	auspìci: presagi, protezione	àuspici: sacerdoti romani
azione	atto	titolo di borsa
azioni	atto	titolo di borsa
azzima	àzzima: focaccia non lievitata	voce di azzimare (agghindare)
azzimi	àzzimi: pani non lievitati	voce di azzimare (agghindare)
azzimo	àzzimo: non lievitato	voce di azzimare (agghindare)
azzurrino	azzurrìno: azzurro chiaro	azzùrrino: voce di azzurrare
baccalà	merluzzo salato	persona sciocca
bachi	bacherozzo, bombice, bruco	bacare: contaminare, corrompere, guastare
bacini	conca	parte del corpo	piccolo bacio
bacino	conca	parte del corpo	piccolo bacio
baco	bacherozzo, bombice, bruco	bacare: contaminare, corrompere, guastare
badia	abbazia, convento, monastero	località (Bolzano/Bozen)
bagnino	bagnìno: guardiano della spiaggia	bàgnino: voce di bagnare
baleniere	navi baleniere	pescatore di balene
balestrate	balestrare: colpire, lanciare, scagliare	località (Palermo)
balestrino	balestrare: colpire, lanciare, scagliare	località (Savona)
balia	nutrice	arbitrio (in balia)
balie	nutrice	arbitrio (in balia)
balla	fagotto di merce	frottola	balla (ballare)
balle	fagotto di merce	frottola	balla (ballare)
balocco	gingillo, giocattolo, gioco	baloccare: dilettare, divertire, trastullare	località (Vercelli)
balzano	balzàno: bislacco, bizzarro, eccentrico	bàlzano: voce di balzare
banchetti	convito	bancarella
banchetto	convito	bancarella
banchi	panca	banca	gruppo di pesci
banco	panca	banca	gruppo di pesci
banda	complesso musicale	striscia	gruppo di malviventi
bande	complesso musicale	striscia	gruppo di malviventi
bara	cassa, catafalco, cataletto	barare: imbrogliare, ingannare, raggirare
barba	peli del viso	noia
barbara	arretrato, barbarico, incivile	località (Ancona)
barbaresco	vino piemontese	da barbaro, dei Barbareschi	località (Cuneo)
barbata	località (Bergamo)	nome comune
barbe	peli del viso	noia
barbona	senzatetto (femminile)	località (Padova)
bardi	bardare: imbrigliare, mettere la sella, sellare	località (Parma)
bari	tu bari (barare)	Bari	località (Bari)
barile	bidone, botte, botticella	località (Potenza)
barone	nobile	potente dell'università
baroni	nobile	potente dell'università
baschi	località (Terni)	nome, forma di basco
basso	strumento, voce	di poca altezza
basta	è sufficiente	orlo	basta!
basto	bardatura, carico, sella	bastare: accontentare, essere sufficiente, soddisfare
bastone	bastone	seme delle carte
bastoni	bastone	seme delle carte
batteria	accumulatore	strumento a percussione
batterie	accumulatore	strumento a percussione
battuta	spiritosaggine	colpo, battuta musicale
battute	spiritosaggine	colpo, battuta musicale
battuto	pesto, poltiglia, soffritto	battere: colpire, frustare, fustigare	colpito, debellato, domato
becchi	rostro	beccare: pizzicare, pungere, punzecchiare
becchino	becchìno: beccamorti, beccamorto, necroforo	bécchino: voce di beccare
becco	rostro	beccare: pizzicare, pungere, punzecchiare
bella	di bell'aspetto	partita decisiva	località (Potenza)
bellico	bèllico: della guerra	bellìco: ombelico
bellino	grazioso, carino	località (Cuneo)
bellona	donna appariscente	località (Caserta)
benefici	benefìci: vantaggi	benèfici: che fanno bene
benestare	approvazione, assenso, autorizzazione	località (Reggio Calabria)
benna	pala meccanica, ruspa, scavatrice	località (Biella)
bergamasco	di Bergamo	dialetto bergamasco	località (Alessandria)
bermuda	pantaloncini	isole
bettola	locanda, osteria, taverna	località (Piacenza)
bianchi	candido, immacolato, latteo	località (Cosenza)
bianco	candido, immacolato, latteo	località (Reggio Calabria)
bidone	contenitore	imbroglio
bidoni	contenitore	imbroglio
biella	albero, asta, braccio	località (Biella)
bigi	bigiare: disertare, marinare	cinereo, grigio, pallido
bigia	bigiare: disertare, marinare	cinereo, grigio, pallido
bigino	bigìno: traduzione per studenti	bìgino: voce di bigiare
bigio	bigiare: disertare, marinare	cinereo, grigio, pallido
bilance	strumento per pesare	segno zodiacale	bilancia (bilanciare)
bilancia	strumento per pesare	segno zodiacale	bilancia (bilanciare)
bilancino	bilancìno: piccola bilancia	bilàncino: voce di bilanciare
binari	rotaia	a due cifre
binario	rotaia	a due cifre
bisaccia	borsa, sacca, tasca	località (Avellino)
blocchi	taccuino	masso	arresto	io blocco
blocco	taccuino	masso	arresto	io blocco
boa	serpente	galleggiante
bocce	palla di legno	caraffa	boccia (bocciare)
boccia	palla di legno	caraffa	boccia (bocciare)
boe	serpente	galleggiante
bolla	bollicina	documento papale, ricevuta
bollate	bollare: marchiare, sigillare, timbrare	marchiato, sigillato, timbrato	località (Milano)
bolle	bollicina	documento papale, ricevuta
bollino	bollìno: tagliando, contrassegno	bòllino: voce di bollire
bomba	ordigno	dolce fritto	località (Chieti)
bombardino	bombardìno: flicorno, ottone, tromba	bombàrdino: voce di bombardare
bombe	ordigno	dolce fritto
bono	buono (dialettale)	località (Sassari)
bordano	bordare: cintare, delimitare, limitare	località (Udine)
bore	tramontana	località (Parma)
borghi	abitato, borgata, frazione	località (Forlì-Cesena)
borsa	sacca	mercato dei titoli
borse	sacca	mercato dei titoli
botte	recipiente per il vino	percosse
botti	recipienti per il vino	scoppi
bovino	bue, manzo, vitellone	di vacca, vaccino	località (Foggia)
bozzolo	larva	località (Mantova)
bracca	braccare: cacciare, incalzare, stanare	località (Bergamo)
bramino	bramìno (sacerdote indù)	bràmino (bramare)
brenna	brocco, ronzino, rozza	località (Como)
bretella	spallina	raccordo stradale
bretelle	spallina	raccordo stradale
brilla	alticcia	risplende
brillantino	brillantìno: piccolo brillante	brillàntino: voce di brillantare
brindisi	augurio	località (Brindisi)
brogliano	brogliare: fare brogli, intrigare	località (Vicenza)
bruchi	baco	brucare: cibarsi, mordere, pascere
bruco	baco	brucare: cibarsi, mordere, pascere
bruno	brunire: annerire, oscurare	abbronzato, accigliato, castano	località (Asti)
bucati	mattone forato, tavella, tavellone	bucare: bucherellare, crivellare, forare	bucherellato, crivellato, forato
bucato	mattone forato, tavella, tavellone	bucare: bucherellare, crivellare, forare	bucherellato, crivellato, forato
bufala	femmina del bufalo	notizia falsa
bufale	femmine del bufalo	notizie false
buoni	tagliando	di buona qualità
buono	tagliando	di buona qualità
burattino	burattìno (marionetta)	buràttino (setacciare)
busca	buscare: cercare, ottenere, procacciarsi	località (Cuneo)
buscate	buscare: cercare, ottenere, procacciarsi	località (Milano)
busso	bussare: bastonare, battere, martellare	località (Campobasso)
caccerà	cacciare: andare a caccia	cacciare: mandare via
caccerai	cacciare: andare a caccia	cacciare: mandare via
cacceranno	cacciare: andare a caccia	cacciare: mandare via
caccerebbe	cacciare: andare a caccia	cacciare: mandare via
caccerebbero	cacciare: andare a caccia	cacciare: mandare via
caccerei	cacciare: andare a caccia	cacciare: mandare via
cacceremmo	cacciare: andare a caccia	cacciare: mandare via
cacceremo	cacciare: andare a caccia	cacciare: mandare via
caccereste	cacciare: andare a caccia	cacciare: mandare via
cacceresti	cacciare: andare a caccia	cacciare: mandare via
caccerete	cacciare: andare a caccia	cacciare: mandare via
caccerò	cacciare: andare a caccia	cacciare: mandare via
cacci	cacciare: andare a caccia	cacciare: mandare via
caccia	attività venatoria	aereo militare	scaccia	cacciare: andare a caccia	cacciare: mandare via
cacciai	cacciare: andare a caccia	cacciare: mandare via
cacciammo	cacciare: andare a caccia	cacciare: mandare via
cacciamo	cacciare: andare a caccia	cacciare: mandare via
cacciando	cacciare: andare a caccia	cacciare: mandare via
cacciano	cacciare: andare a caccia	cacciare: mandare via
cacciante	cacciare: andare a caccia	cacciare: mandare via
caccianti	cacciare: andare a caccia	cacciare: mandare via
cacciare	andare a caccia	mandare via
cacciarono	cacciare: andare a caccia	cacciare: mandare via
cacciasse	cacciare: andare a caccia	cacciare: mandare via
cacciassero	cacciare: andare a caccia	cacciare: mandare via
cacciassi	cacciare: andare a caccia	cacciare: mandare via
cacciassimo	cacciare: andare a caccia	cacciare: mandare via
cacciaste	cacciare: andare a caccia	cacciare: mandare via
cacciasti	cacciare: andare a caccia	cacciare: mandare via
cacciata	cacciare: andare a caccia	cacciare: mandare via
cacciate	cacciare: andare a caccia	cacciare: mandare via
cacciati	cacciare: andare a caccia	cacciare: mandare via
cacciato	cacciare: andare a caccia	cacciare: mandare via
cacciava	cacciare: andare a caccia	cacciare: mandare via
cacciavamo	cacciare: andare a caccia	cacciare: mandare via
cacciavano	cacciare: andare a caccia	cacciare: mandare via
cacciavate	cacciare: andare a caccia	cacciare: mandare via
cacciavi	cacciare: andare a caccia	cacciare: mandare via
cacciavo	cacciare: andare a caccia	cacciare: mandare via
caccino	cacciare: andare a caccia	cacciare: mandare via
caccio	cacciare: andare a caccia	cacciare: mandare via
cacciò	cacciare: andare a caccia	cacciare: mandare via
caduti	martire, morto, morto in combattimento	cadere: cascare, crollare, piombare
caduto	martire, morto, morto in combattimento	cadere: cascare, crollare, piombare
cagli	cagliare: addensarsi, aggrumarsi, coagularsi	località (Pesaro e Urbino)
caglio	cagliare: addensarsi, aggrumarsi, coagularsi	località (Como)
cala	ansa, baia, golfo	calare: abbassare, atterrare, inclinare
calcata	calcare: pestare, pigiare, premere	località (Viterbo)
calchi	copia, duplicato, riproduzione	calcare: pestare, pigiare, premere
calci	football	calciare: scalciare, sferrare calci, tirare calci	località (Pisa)
calciano	calciare: scalciare, sferrare calci, tirare calci	località (Matera)
calcinate	località (Bergamo)	voce di calcinare
calcinato	località (Brescia)	voce di calcinare
calcio	pedata, gioco	elemento chimico	località (Bergamo)
calco	copia, duplicato, riproduzione	calcare: pestare, pigiare, premere	località (Lecco)
calcoli	conto	pietra nel rene
calcolo	conto	pietra nel rene
calli	vie veneziane	indurimenti della pelle
calvi	nudo, spoglio	località (Benevento)
calza	calzino	si adatta
calze	calzino	si adatta
calzino	calzìno: calza corta	càlzino: voce di calzare
cambiano	cambiare: correggere, evolvere, migliorare	località (Torino)
camera	stanza	assemblea parlamentare	pneumatico
camere	stanza	assemblea parlamentare	pneumatico
camerino	cabina, spogliatoio	località (Macerata)
camini	comignolo, fumaiolo	località (Reggio Calabria)
camino	comignolo, fumaiolo	località (Alessandria)
camosci	animale	pelle scamosciata
camoscio	animale	pelle scamosciata
campagna	territorio rurale	serie di azioni	località (Salerno)
campagne	territorio rurale	serie di azioni
campana	strumento che suona	gioco del mondo	copertura	località (Cosenza)
campane	strumento che suona	gioco del mondo	copertura
campano	campàno: della Campania	càmpano: voce di campare
campi	terreni	tu campi
campo	terreno	io campo (vivere)
camposanto	certosa, cimitero, sepolcreto	località (Modena)
canale	corso d'acqua	emittente televisiva	località (Cuneo)
canali	corso d'acqua	emittente televisiva
cancelliere	funzionario del tribunale	capo del governo
cancellieri	funzionario del tribunale	capo del governo
cancellino	cancellìno: cassino, cimosa	cancèllino: voce di cancellare
cancri	tumore	segno zodiacale
cancro	tumore	segno zodiacale
candela	cero	parte del motore	località (Foggia)
candele	cero	parte del motore
candida	candidare: presentare, proporre	bianchissimo, immacolato, luminoso	località (Avellino)
cane	animale	parte dell'arma da fuoco
canguri	animale	marsupio per neonati
canguro	animale	marsupio per neonati
cani	animale	parte dell'arma da fuoco
canino	dente canino	del cane	località (Viterbo)
canna	pianta	tubo del fucile	località (Cosenza)
canne	pianta	tubo del fucile
cannone	arma	fuoriclasse
cannoni	arma	fuoriclasse
cannoniere	navi cannoniere	artigliere
canone	regola	quota da pagare
canoni	regola	quota da pagare
canottiere	magliette	rematore
canterano	cassettiera, cassettone, comò	località (Roma)
canti	canzone	angolo	io canto
cantino	cantìno: corda più acuta del violino	càntino: voce di cantare
canto	canzone	angolo	io canto
capaci	ampio, capiente, vasto	località (Palermo)
capi	testa	chi comanda	promontorio
capita	capìta: voce di capire	càpita: voce di capire
capitale	città principale	patrimonio	fondamentale
capitali	città principale	patrimonio	fondamentale
capitano	capitàno (comandante)	càpitano (capitare)
capiti	capìti: voce di capire	càpiti: voce di capire
capito	capìto: voce di capire	càpito: voce di capire
capitolino	capitolìno: del Campidoglio	capìtolino: voce di capitolare
capo	testa	chi comanda	promontorio
cappa	mantello	aspiratore	lettera greca
cappe	mantello	aspiratore	lettera greca
cappottino	cappottìno (piccolo cappotto)	cappòttino (ribaltarsi)
cappuccini	bevanda	frate
cappuccino	bevanda	frate
capra	animale	cavalletto
capri	località (Napoli)	nome, forma di caprio
capriolo	cervide	salto in aria	località (Brescia)
cara	amata	costosa
carbone	brace, carbonella, tizzone	località (Potenza)
carceri	casa di pena, galera, gattabuia	carcerare: arrestare, detenere, imprigionare	località (Padova)
cardano	cardàno: giunto cardanico	càrdano: voce di cardare
cardinale	porporato, prelato	basilare, fondamentale, precipuo	località (Catanzaro)
care	amate	costose
carezzano	carezzare: accarezzare, fare carezze, vezzeggiare	località (Alessandria)
cari	amati	costosi
cariati	località (Cosenza)	voce di cariare
carica	incarico	assalto	carica (caricare)
cariche	incarico	assalto	carica (caricare)
carini	adorabile, aggraziato, avvenente	località (Palermo)
caro	amato	costoso
carro	barroccio, carretto, vagone	località (La Spezia)
cartella	borsa	raccoglitore	referto
cartelle	borsa	raccoglitore	referto
cartone	cartoncino	film d'animazione
cartoni	cartoncino	film d'animazione
caschi	elmetto	grappolo di banane	io casco
cascina	casale, cascinale, casolare	località (Pisa)
casco	elmetto	grappolo di banane	io casco
casella	scompartimento, scomparto, sezione	località (Genova)
casi	avvenimento	caso grammaticale	sorte
casina	piccola casa	circolo, casinò	località (Reggio nell'Emilia)
casini	confusione	casa di tolleranza	casa di caccia
casino	confusione	casa di tolleranza	casa di caccia
caso	avvenimento	caso grammaticale	sorte
cassa	contenitore	sportello per pagare	altoparlante
casse	contenitore	sportello per pagare	altoparlante
cassetta	piccola cassa	nastro registrato
cassette	piccola cassa	nastro registrato
cassino	cassare: cancellare, depennare, espungere	località (Frosinone)
casta	ceto, classe, ordine	castigato, continente, costumato
castagna	frutto	pugno
castagne	frutto	pugno
castana	bruno, marrone	località (Pavia)
caste	ceto, classe, ordine	castigato, continente, costumato
castelli	cittadella, fortezza, rocca	località (Teramo)
casto	castigato, continente, costumato	località (Brescia)
castro	castrare: evirare, sterilizzare	località (Bergamo)
catenacci	chiavistello	difesa a oltranza nel calcio
catenaccio	chiavistello	difesa a oltranza nel calcio
cattolica	romano, universale	località (Rimini)
cava	buca, fossa, miniera	cavare: carpire, guadagnare, ottenere	canapo, cima, corda
cavalli	animale	parte dei pantaloni	pezzo degli scacchi
cavallino	piccolo cavallo	del cavallo	località (Lecce)
cavallo	animale	parte dei pantaloni	pezzo degli scacchi
cavatore	minatore	località (Alessandria)
cave	buca, fossa, miniera	canapo, cima, corda	località (Roma)
cavi	fune	incavato
cavo	fune	incavato
cavoli	ortaggio	niente (esclamazione)
cavolo	ortaggio	niente (esclamazione)
cedri	albero	agrume
cedro	albero	agrume
celano	celare: camuffare, coprire, nascondere	località (L'Aquila)
cellulare	telefonino	furgone carcerario	della cellula
cellulari	telefonino	furgone carcerario	della cellula
cene	pasto, pranzo serale	località (Bergamo)
cento	numero, cento unità	località (Ferrara)
centrino	centrìno: tovaglietta ricamata	cèntrino: voce di centrare
ceppi	tronco	ceppo batterico
ceppo	tronco	ceppo batterico
cera	sostanza delle api	aspetto del viso
cerano	località (Novara)	voce di cerare
cerchi	circolo, circonferenza, disco	cercare: agognare, ambire, anelare
cerchio	circolo, circonferenza, disco	cerchiare: mettere in evidenza, sottolineare	località (L'Aquila)
cere	sostanza delle api	aspetto del viso
cerea	bianco	località (Verona)
cerino	cerìno: fiammifero, zolfanello	cérino: voce di cerare
cerniera	cardine	chiusura lampo
cerniere	cardine	chiusura lampo
cervino	del cervo	località (Caserta)
cervo	mammifero con corna ramificate	località (Imperia)
cesio	elemento chimico	grigio azzurro	località (Imperia)
ceto	casta, categoria, classe	località (Brescia)
chiari	limpido, lucente, luminoso	località (Brescia)
chiave	apriporta	segno musicale	soluzione
chiavi	apriporta	segno musicale	soluzione
chiese	comunità, società	chiedere: domandare, informarsi, interrogare
china	discesa	inchiostro	piegata
chine	discesa	inchiostro	piegata
chinino	chinìno: farmaco contro la malaria	chìnino: voce di chinare
chiocciola	lumaca	simbolo della posta elettronica
chiocciole	lumaca	simbolo della posta elettronica
chiodi	punta di metallo	giubbotto	idea fissa
chiodo	punta di metallo	giubbotto	idea fissa
chiusa	assito, barricata, cancellata	chiudere: arginare, barricare, bloccare	bloccato, cieco, murato	località (Bolzano/Bozen)
chiusi	chiudere: arginare, barricare, bloccare	bloccato, cieco, murato	località (Siena)
ciabatta	pantofola	pane
ciabatte	pantofola	pane
ciabattino	ciabattìno: calzolaio	ciabàttino: voce di ciabattare
cicala	cicalare: blaterare, chiacchierare, cianciare	località (Catanzaro)
cicalino	cicalìno: segnalatore acustico	cicàlino: voce di cicalare
cifra	numero	somma di denaro	codice segreto
cifre	numero	somma di denaro	codice segreto
ciglio	pelo delle palpebre	bordo della strada
cima	vetta	fune della nave	piatto genovese
cime	vetta	fune della nave	piatto genovese
cingoli	località (Macerata)	nome, forma di cingolo
cintano	cintare: chiudere, circondare, serrare	località (Torino)
ciondolino	ciondolìno: piccolo ciondolo	ciòndolino: voce di ciondolare
circoli	cerchio	associazione
circolo	cerchio	associazione
circuiti	circùito (percorso)	circuìto (raggirato)
circuito	circùito (percorso)	circuìto (raggirato)
cittadella	acropoli, castello, centro fortificato	località (Padova)
civetta	uccello	donna che flirta
civette	uccello	donna che flirta
classe	aula, gruppo	eleganza
classi	aula, gruppo	eleganza
cocchi	carrozze	palme da cocco
cocco	palma e frutto	bambino prediletto
coccodrilli	rettile	articolo commemorativo preparato in anticipo
coccodrillo	rettile	articolo commemorativo preparato in anticipo
cofani	copertura del motore	cassa
cofano	copertura del motore	cassa
cogliate	cogliere: prendere, raccogliere, strappare	località (Monza e della Brianza)
cola	pianta	bevanda	cola (colare)
colata	effusione, flusso	colare: filtrare, passare, setacciare	caduto, filtrato, fuoriuscito
colate	effusione, flusso	colare: filtrare, passare, setacciare	caduto, filtrato, fuoriuscito
coli	colare: filtrare, passare, setacciare	località (Piacenza)
colico	del colon	località (Lecco)
colla	adesivo	con la
collana	monile	serie di libri
collane	monile	serie di libri
colle	adesivi	collina
collega	compagno di lavoro	unisce
colleghi	compagni di lavoro	tu colleghi
collegi	convitto	circoscrizione elettorale
collegio	convitto	circoscrizione elettorale
colli	colline	parti del corpo, pacchi
collo	parte del corpo	pacco spedito
colmo	cima, culmine, sommità	colmare: completare, riempire, saturare	fitto, gremito, pieno
colomba	uccello	dolce pasquale
colombe	uccello	dolce pasquale
colonna	pilastro	fila verticale	località (Roma)
colonne	pilastro	fila verticale
colta	cogliere: prendere, raccogliere, strappare	coltivato, lavorato
colte	cogliere: prendere, raccogliere, strappare	coltivato, lavorato
colti	istruito	raccolto
colto	istruito	raccolto
commessa	addetta alle vendite	ordinazione	commessa (commettere)
commesse	addetta alle vendite	ordinazione	commessa (commettere)
commessi	addetto alle vendite	commesso (commettere)
commesso	addetto alle vendite	commesso (commettere)
commisero	commettere (essi commisero)	commisero (commiserare)
commissione	incarico, faccenda	compenso	comitato
commissioni	incarico, faccenda	compenso	comitato
comodino	comodìno (mobile)	còmodino (far comodo)
compare	padrino	appare
compari	padrino	appare
compiano	compiere: completare, concludere, finire	località (Parma)
compita	compìta: educata	còmpita: voce di compitare
compiti	còmpito (lavoro)	compìto (cortese)
compitino	compitìno (piccolo compito)	còmpitino (sillabare)
compito	còmpito (lavoro)	compìto (cortese)
complessi	gruppo musicale	complicato
complesso	gruppo musicale	complicato
completi	abito	intero, pieno
completino	completìno (abito)	complètino (completare)
completo	abito	intero, pieno
compone	comporre: creare un'opera	comporre: formare un numero di telefono
componemmo	comporre: creare un'opera	comporre: formare un numero di telefono
componendo	comporre: creare un'opera	comporre: formare un numero di telefono
componente	comporre: creare un'opera	comporre: formare un numero di telefono
componenti	comporre: creare un'opera	comporre: formare un numero di telefono
componesse	comporre: creare un'opera	comporre: formare un numero di telefono
componessero	comporre: creare un'opera	comporre: formare un numero di telefono
componessi	comporre: creare un'opera	comporre: formare un numero di telefono
componessimo	comporre: creare un'opera	comporre: formare un numero di telefono
componeste	comporre: creare un'opera	comporre: formare un numero di telefono
componesti	comporre: creare un'opera	comporre: formare un numero di telefono
componete	comporre: creare un'opera	comporre: formare un numero di telefono
componeva	comporre: creare un'opera	comporre: formare un numero di telefono
componevamo	comporre: creare un'opera	comporre: formare un numero di telefono
componevano	comporre: creare un'opera	comporre: formare un numero di telefono
componevate	comporre: creare un'opera	comporre: formare un numero di telefono
componevi	comporre: creare un'opera	comporre: formare un numero di telefono
componevo	comporre: creare un'opera	comporre: formare un numero di telefono
componga	comporre: creare un'opera	comporre: formare un numero di telefono
compongano	comporre: creare un'opera	comporre: formare un numero di telefono
compongo	comporre: creare un'opera	comporre: formare un numero di telefono
compongono	comporre: creare un'opera	comporre: formare un numero di telefono
componi	comporre: creare un'opera	comporre: formare un numero di telefono
componiamo	comporre: creare un'opera	comporre: formare un numero di telefono
componiate	comporre: creare un'opera	comporre: formare un numero di telefono
comporrà	comporre: creare un'opera	comporre: formare un numero di telefono
comporrai	comporre: creare un'opera	comporre: formare un numero di telefono
comporranno	comporre: creare un'opera	comporre: formare un numero di telefono
comporre	creare un'opera	formare un numero di telefono
comporrebbe	comporre: creare un'opera	comporre: formare un numero di telefono
comporrebbero	comporre: creare un'opera	comporre: formare un numero di telefono
comporrei	comporre: creare un'opera	comporre: formare un numero di telefono
comporremmo	comporre: creare un'opera	comporre: formare un numero di telefono
comporremo	comporre: creare un'opera	comporre: formare un numero di telefono
comporreste	comporre: creare un'opera	comporre: formare un numero di telefono
comporresti	comporre: creare un'opera	comporre: formare un numero di telefono
comporrete	comporre: creare un'opera	comporre: formare un numero di telefono
comporrò	comporre: creare un'opera	comporre: formare un numero di telefono
compose	comporre: creare un'opera	comporre: formare un numero di telefono
composero	comporre: creare un'opera	comporre: formare un numero di telefono
composi	comporre: creare un'opera	comporre: formare un numero di telefono
composta	comporre: creare un'opera	comporre: formare un numero di telefono
composte	comporre: creare un'opera	comporre: formare un numero di telefono
composti	comporre: creare un'opera	comporre: formare un numero di telefono
composto	comporre: creare un'opera	comporre: formare un numero di telefono
compromessi	accordo	messo a rischio
compromesso	accordo	messo a rischio
comunanza	compartecipazione, comunione, condivisione	località (Ascoli Piceno)
condotta	comportamento	tubazione	condotta (condurre)
condotte	comportamento	tubazione	condotta (condurre)
condotto	canale, dotto, tubatura	condurre: pilotare, portare, scortare	accompagnato, guidato, incanalato
coni	solidi geometrici	conii
console	console di gioco	console (diplomatico)
consoli	console di gioco	console (diplomatico)
conta	contare: numerare	contare: avere importanza
contai	contare: numerare	contare: avere importanza
contammo	contare: numerare	contare: avere importanza
contando	contare: numerare	contare: avere importanza
contano	contare: numerare	contare: avere importanza
contante	contare: numerare	contare: avere importanza
contanti	contare: numerare	contare: avere importanza
contare	numerare	avere importanza
contarono	contare: numerare	contare: avere importanza
contasse	contare: numerare	contare: avere importanza
contassero	contare: numerare	contare: avere importanza
contassi	contare: numerare	contare: avere importanza
contassimo	contare: numerare	contare: avere importanza
contaste	contare: numerare	contare: avere importanza
contasti	contare: numerare	contare: avere importanza
contata	contare: numerare	contare: avere importanza
contate	contare: numerare	contare: avere importanza
contati	contare: numerare	contare: avere importanza
contato	contare: numerare	contare: avere importanza
contava	contare: numerare	contare: avere importanza
contavamo	contare: numerare	contare: avere importanza
contavano	contare: numerare	contare: avere importanza
contavate	contare: numerare	contare: avere importanza
contavi	contare: numerare	contare: avere importanza
contavo	contare: numerare	contare: avere importanza
conte	filastrocche per la conta	nobile
contentino	contentìno: aggiunta, sovrappiù	contèntino: voce di contentare
conterà	contare: numerare	contare: avere importanza
conterai	contare: numerare	contare: avere importanza
conteranno	contare: numerare	contare: avere importanza
conterebbe	contare: numerare	contare: avere importanza
conterebbero	contare: numerare	contare: avere importanza
conterei	contare: numerare	contare: avere importanza
conteremmo	contare: numerare	contare: avere importanza
conteremo	contare: numerare	contare: avere importanza
contereste	contare: numerare	contare: avere importanza
conteresti	contare: numerare	contare: avere importanza
conterete	contare: numerare	contare: avere importanza
conterò	contare: numerare	contare: avere importanza
conti	nobili	fatture, calcoli	contare: numerare	contare: avere importanza
contiamo	contare: numerare	contare: avere importanza
contiate	contare: numerare	contare: avere importanza
contino	contare: numerare	contare: avere importanza
conto	fattura	calcolo	io conto	contare: numerare	contare: avere importanza
contò	contare: numerare	contare: avere importanza
contrada	borgata, borgo, frazione	località (Avellino)
contratti	accordo	ristretto
contratto	accordo	ristretto
convenendo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenente	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenenti	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenga	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convengano	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convengo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convengono	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
conveniamo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
conveniate	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenimmo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenire	essere vantaggioso	riunirsi	ammettere
convenisse	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenissero	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenissi	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenissimo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
conveniste	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenisti	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenite	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
conveniva	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenivamo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenivano	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenivate	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenivi	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenivo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenne	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convennero	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenni	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenuta	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenute	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenuti	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convenuto	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converrà	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converrai	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converranno	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converrebbe	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converrebbero	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converrei	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converremmo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converremo	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converreste	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converresti	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converrete	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
converrò	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
conversano	conversare: chiacchierare, comunicare, dialogare	località (Bari)
conviene	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
convieni	convenire: essere vantaggioso	convenire: riunirsi	convenire: ammettere
coperta	plaid	ponte della nave	coperta (coprire)
coperte	plaid	ponte della nave	coperta (coprire)
copiano	copiare: clonare, duplicare, ricalcare	località (Pavia)
coppa	trofeo	salume	nuca
coppe	trofeo	salume	nuca
cori	insieme, unisono	località (Latina)
cornetta	strumento musicale	ricevitore del telefono
cornette	strumento musicale	ricevitore del telefono
cornetti	brioche	piccolo corno	gelato
cornetto	brioche	piccolo corno	gelato
corona	ornamento del re	moneta	rosario
corone	ornamento del re	moneta	rosario
corrente	flusso	corrente di partito	attuale
correnti	flusso	corrente di partito	attuale
corsi	strada	ciclo di lezioni	della Corsica	corso da correre
corsia	carreggiata	reparto d'ospedale
corsie	carreggiata	reparto d'ospedale
corso	strada	ciclo di lezioni	della Corsica	corso da correre
corte	cortile	tribunale	seguito del re	brevi
corti	cortili, tribunali	cortometraggi
costa	litorale	costola	costa (prezzo)
coste	litorale	costola	costa (prezzo)
cotta	infatuazione, innamoramento, passione	cuocere: cucinare, preparare	arrostito, bollito, cucinato
cotte	infatuazione, innamoramento, passione	cuocere: cucinare, preparare	arrostito, bollito, cucinato
cotti	ceramica, coccio, laterizio	cuocere: cucinare, preparare	arrostito, bollito, cucinato
cotto	ceramica, coccio, laterizio	cuocere: cucinare, preparare	arrostito, bollito, cucinato
covo	covile, nascondiglio, ricetto	covare: incubare	località (Bergamo)
cozza	mitilo	urta
cozze	mitilo	urta
cozzo	cornata, cozzata, testata	cozzare: colpire, percuotere, picchiare	località (Pavia)
credenza	fede	mobile da cucina
credenze	fede	mobile da cucina
credo	professione di fede	io credo
crema	aristocrazia, élite, fior-fiore	cremare: ardere, incenerare, incenerire	località (Cremona)
cresta	cresta del gallo	crinale
creste	cresta del gallo	crinale
cubano	cubàno (di Cuba)	cùbano (elevare al cubo)
cuffia	copricapo	auricolari
cuffie	copricapo	auricolari
cuneo	cavicchio, tassello, zeppa	località (Cuneo)
cura	terapia	premura	parrocchia
curato	parroco	accurato	curato (curare)
cure	terapia	premura	parrocchia
curino	curare: guarire, recuperare, sanare	località (Biella)
curva	linea curva	settore dello stadio	curva (curvare)
curve	linea curva	settore dello stadio	curva (curvare)
dadi	cubetto da gioco	bullone	estratto per brodo
dado	cubetto da gioco	bullone	estratto per brodo
daini	animale	pelle scamosciata
daino	animale	pelle scamosciata
dalla	preposizione articolata	dalla (dare + la)
dalle	preposizione articolata	dalle (dare + le)
dallo	preposizione articolata	dallo (dare + lo)
dama	signora	gioco da tavolo
dame	signora	gioco da tavolo
danese	della Danimarca	alano
danesi	della Danimarca	alano
danni	accidente, avaria, danneggiamento	dannare: castigare, condannare, fare disperare
danno	accidente, avaria, danneggiamento	dare: affidare, consegnare, porgere
data	giorno, momento, scadenza	dare: affidare, consegnare, porgere	certo, determinato, particolare
date	giorno, momento, scadenza	dare: affidare, consegnare, porgere	certo, determinato, particolare
dati	informazioni	dati (dare)
dato	informazione	dato (dare)
dazio	imposta, pedaggio, tassa	località (Sondrio)
decade	dècade: decina	decàde: voce di decadere
decadi	dècadi: periodi di dieci	decàdi: voce di decadere
delfini	cetaceo	erede al trono
delfino	cetaceo	erede al trono
dello	preposizione articolata (di + lo)	località (Brescia)
delta	foce	lettera greca
denari	soldi	seme delle carte
dente	organo della bocca	dente di ingranaggio
denti	organo della bocca	dente di ingranaggio
depone	deporre: posare	deporre: testimoniare	deporre: destituire
deponemmo	deporre: posare	deporre: testimoniare	deporre: destituire
deponendo	deporre: posare	deporre: testimoniare	deporre: destituire
deponente	deporre: posare	deporre: testimoniare	deporre: destituire
deponenti	deporre: posare	deporre: testimoniare	deporre: destituire
deponesse	deporre: posare	deporre: testimoniare	deporre: destituire
deponessero	deporre: posare	deporre: testimoniare	deporre: destituire
deponessi	deporre: posare	deporre: testimoniare	deporre: destituire
deponessimo	deporre: posare	deporre: testimoniare	deporre: destituire
deponeste	deporre: posare	deporre: testimoniare	deporre: destituire
deponesti	deporre: posare	deporre: testimoniare	deporre: destituire
deponete	deporre: posare	deporre: testimoniare	deporre: destituire
deponeva	deporre: posare	deporre: testimoniare	deporre: destituire
deponevamo	deporre: posare	deporre: testimoniare	deporre: destituire
deponevano	deporre: posare	deporre: testimoniare	deporre: destituire
deponevate	deporre: posare	deporre: testimoniare	deporre: destituire
deponevi	deporre: posare	deporre: testimoniare	deporre: destituire
deponevo	deporre: posare	deporre: testimoniare	deporre: destituire
deponga	deporre: posare	deporre: testimoniare	deporre: destituire
depongano	deporre: posare	deporre: testimoniare	deporre: destituire
depongo	deporre: posare	deporre: testimoniare	deporre: destituire
depongono	deporre: posare	deporre: testimoniare	deporre: destituire
deponi	deporre: posare	deporre: testimoniare	deporre: destituire
deponiamo	deporre: posare	deporre: testimoniare	deporre: destituire
deponiate	deporre: posare	deporre: testimoniare	deporre: destituire
deporrà	deporre: posare	deporre: testimoniare	deporre: destituire
deporrai	deporre: posare	deporre: testimoniare	deporre: destituire
deporranno	deporre: posare	deporre: testimoniare	deporre: destituire
deporre	posare	testimoniare	destituire
deporrebbe	deporre: posare	deporre: testimoniare	deporre: destituire
deporrebbero	deporre: posare	deporre: testimoniare	deporre: destituire
deporrei	deporre: posare	deporre: testimoniare	deporre: destituire
deporremmo	deporre: posare	deporre: testimoniare	deporre: destituire
deporremo	deporre: posare	deporre: testimoniare	deporre: destituire
deporreste	deporre: posare	deporre: testimoniare	deporre: destituire
deporresti	deporre: posare	deporre: testimoniare	deporre: destituire
deporrete	deporre: posare	deporre: testimoniare	deporre: destituire
deporrò	deporre: posare	deporre: testimoniare	deporre: destituire
depose	deporre: posare	deporre: testimoniare	deporre: destituire
deposero	deporre: posare	deporre: testimoniare	deporre: destituire
deposi	deporre: posare	deporre: testimoniare	deporre: destituire
deposta	deporre: posare	deporre: testimoniare	deporre: destituire
deposte	deporre: posare	deporre: testimoniare	deporre: destituire
deposti	deporre: posare	deporre: testimoniare	deporre: destituire
deposto	deporre: posare	deporre: testimoniare	deporre: destituire
deriva	spostamento	proviene
derivata	derivata matematica	derivata (derivare)
derivate	derivata matematica	derivata (derivare)
desio	località (Monza e della Brianza)	nome comune
deste	dare: affidare, consegnare, porgere	acuto, pronto, sveglio
desti	svegli	tu desti (dare)	desti (destare)
destino	destìno: caso, fato, fortuna	déstino: voce di destare	destìno: voce di destare
destra	mano destra	abile
detti	adagio, aforisma, arguzia	dettare: comandare, imporre, ordinare	chiamato, cosiddetto, sopraccitato
detto	adagio, aforisma, arguzia	dettare: comandare, imporre, ordinare	chiamato, cosiddetto, sopraccitato
devi	tu devi (dovere)	tu devi (deviare)
dì	giorno	dire: discorrere, esprimersi, parlare
diamante	brillante, rosetta, solitario	località (Cosenza)
dieta	regime alimentare	assemblea
diete	regime alimentare	assemblea
dimessa	dimettere: congedare, liberare, rilasciare	disadorno, modesto, trasandato
dimesse	dimettere: congedare, liberare, rilasciare	disadorno, modesto, trasandato
dimessi	dimettere: congedare, liberare, rilasciare	disadorno, modesto, trasandato
dimesso	dimettere: congedare, liberare, rilasciare	disadorno, modesto, trasandato
diritti	legge, facoltà	dritto
diritto	legge, facoltà	dritto
dispensa	dispensare: distribuire	dispensare: esonerare
dispensai	dispensare: distribuire	dispensare: esonerare
dispensammo	dispensare: distribuire	dispensare: esonerare
dispensando	dispensare: distribuire	dispensare: esonerare
dispensano	dispensare: distribuire	dispensare: esonerare
dispensante	dispensare: distribuire	dispensare: esonerare
dispensanti	dispensare: distribuire	dispensare: esonerare
dispensare	distribuire	esonerare
dispensarono	dispensare: distribuire	dispensare: esonerare
dispensasse	dispensare: distribuire	dispensare: esonerare
dispensassero	dispensare: distribuire	dispensare: esonerare
dispensassi	dispensare: distribuire	dispensare: esonerare
dispensassimo	dispensare: distribuire	dispensare: esonerare
dispensaste	dispensare: distribuire	dispensare: esonerare
dispensasti	dispensare: distribuire	dispensare: esonerare
dispensata	dispensare: distribuire	dispensare: esonerare
dispensate	dispensare: distribuire	dispensare: esonerare
dispensati	dispensare: distribuire	dispensare: esonerare
dispensato	dispensare: distribuire	dispensare: esonerare
dispensava	dispensare: distribuire	dispensare: esonerare
dispensavamo	dispensare: distribuire	dispensare: esonerare
dispensavano	dispensare: distribuire	dispensare: esonerare
dispensavate	dispensare: distribuire	dispensare: esonerare
dispensavi	dispensare: distribuire	dispensare: esonerare
dispensavo	dispensare: distribuire	dispensare: esonerare
dispenserà	dispensare: distribuire	dispensare: esonerare
dispenserai	dispensare: distribuire	dispensare: esonerare
dispenseranno	dispensare: distribuire	dispensare: esonerare
dispenserebbe	dispensare: distribuire	dispensare: esonerare
dispenserebbero	dispensare: distribuire	dispensare: esonerare
dispenserei	dispensare: distribuire	dispensare: esonerare
dispenseremmo	dispensare: distribuire	dispensare: esonerare
dispenseremo	dispensare: distribuire	dispensare: esonerare
dispensereste	dispensare: distribuire	dispensare: esonerare
dispenseresti	dispensare: distribuire	dispensare: esonerare
dispenserete	dispensare: distribuire	dispensare: esonerare
dispenserò	dispensare: distribuire	dispensare: esonerare
dispensi	dispensare: distribuire	dispensare: esonerare
dispensiamo	dispensare: distribuire	dispensare: esonerare
dispensiate	dispensare: distribuire	dispensare: esonerare
dispensino	dispensare: distribuire	dispensare: esonerare
dispenso	dispensare: distribuire	dispensare: esonerare
dispensò	dispensare: distribuire	dispensare: esonerare
distributore	chi distribuisce	pompa di benzina
distributori	chi distribuisce	pompa di benzina
dividendo	utile degli azionisti	dividendo (dividere)
divisa	uniforme	valuta	divisa (dividere)
divise	uniforme	valuta	divisa (dividere)
do	nota musicale	io do
dolce	dessert	zuccherino	mite
dolo	frode, imbroglio, inganno	dolere: fare male	località (Venezia)
domini	domìni: territori (plurale di dominio)	dòmini: voce di dominare
domino	dòmino (gioco, mantello)	dòmino (domare)
donato	donare: elargire, far dono, fare omaggio	dato in dono, elargito, offerto	località (Biella)
dote	corredo della sposa	qualità
doti	corredo della sposa	qualità
draghi	dragone, mostro, serpente	dragare: sminare
drago	dragone, mostro, serpente	dragare: sminare
dragoni	località (Caserta)	nome, forma di dragone
drena	drenare: bonificare, prosciugare, spurgare	località (Trento)
dritta	consiglio	diritta
dritte	consiglio	diritta
droga	stupefacente	spezia	droga (drogare)
droghe	stupefacente	spezia	droga (drogare)
ellissi	curve	omissioni nella frase
empi	bestemmiatore, dannato, sacrilego	empire: colmare, imbottire, pigiare	blasfemo, irreligioso, irriverente
empia	empire: colmare, imbottire, pigiare	blasfemo, irreligioso, irriverente
empie	empire: colmare, imbottire, pigiare	blasfemo, irreligioso, irriverente
empio	bestemmiatore, dannato, sacrilego	empire: colmare, imbottire, pigiare	blasfemo, irreligioso, irriverente
empiti	èmpiti: impeti	empìti: riempiti
empito	èmpito: impeto	empìto: riempito
entro	entrare: accedere, addentrarsi, infilarsi	dentro, in
era	epoca	imperfetto di essere
erba	pianta erbacea	località (Como)
eroina	protagonista	stupefacente
eroine	protagonista	stupefacente
erta	ascesa, costa, rampa	ergere: alzare, elevare, erigere	arduo, eretto, ripido
erte	ergere: alzare, elevare, erigere	arduo, eretto, ripido
esatta	esigere: pretendere	esigere: riscuotere
esatte	esigere: pretendere	esigere: riscuotere
esatti	esigere: pretendere	esigere: riscuotere
esatto	esigere: pretendere	esigere: riscuotere
esca	brumeggio, cibo	uscire: andare a spasso, andare fuori, andarsene
esecuzione	attuazione	uccisione del condannato	interpretazione musicale
esecuzioni	attuazione	uccisione del condannato	interpretazione musicale
esercizi	allenamento	negozio	anno contabile
esercizio	allenamento	negozio	anno contabile
esiga	esigere: pretendere	esigere: riscuotere
esigano	esigere: pretendere	esigere: riscuotere
esige	esigere: pretendere	esigere: riscuotere
esigé	esigere: pretendere	esigere: riscuotere
esigemmo	esigere: pretendere	esigere: riscuotere
esigendo	esigere: pretendere	esigere: riscuotere
esigente	esigere: pretendere	esigere: riscuotere
esigenti	esigere: pretendere	esigere: riscuotere
esigerà	esigere: pretendere	esigere: riscuotere
esigerai	esigere: pretendere	esigere: riscuotere
esigeranno	esigere: pretendere	esigere: riscuotere
esigere	pretendere	riscuotere
esigerebbe	esigere: pretendere	esigere: riscuotere
esigerebbero	esigere: pretendere	esigere: riscuotere
esigerei	esigere: pretendere	esigere: riscuotere
esigeremmo	esigere: pretendere	esigere: riscuotere
esigeremo	esigere: pretendere	esigere: riscuotere
esigereste	esigere: pretendere	esigere: riscuotere
esigeresti	esigere: pretendere	esigere: riscuotere
esigerete	esigere: pretendere	esigere: riscuotere
esigesse	esigere: pretendere	esigere: riscuotere
esigessero	esigere: pretendere	esigere: riscuotere
esigessi	esigere: pretendere	esigere: riscuotere
esigessimo	esigere: pretendere	esigere: riscuotere
esigeste	esigere: pretendere	esigere: riscuotere
esigesti	esigere: pretendere	esigere: riscuotere
esigete	esigere: pretendere	esigere: riscuotere
esigettero	esigere: pretendere	esigere: riscuotere
esigetti	esigere: pretendere	esigere: riscuotere
esigeva	esigere: pretendere	esigere: riscuotere
esigevamo	esigere: pretendere	esigere: riscuotere
esigevano	esigere: pretendere	esigere: riscuotere
esigevate	esigere: pretendere	esigere: riscuotere
esigevi	esigere: pretendere	esigere: riscuotere
esigevo	esigere: pretendere	esigere: riscuotere
esigi	esigere: pretendere	esigere: riscuotere
esigiamo	esigere: pretendere	esigere: riscuotere
esigiate	esigere: pretendere	esigere: riscuotere
esigo	esigere: pretendere	esigere: riscuotere
esigono	esigere: pretendere	esigere: riscuotere
esili	èsili: sottili	esìli: bandi
esimi	esimere: dispensare, esentare, esonerare	celebre, distinto, eccellente
esiti	chiusura, conclusione, fine	esitare: essere incerto, essere perplesso, indugiare
esito	chiusura, conclusione, fine	esitare: essere incerto, essere perplesso, indugiare
esposti	documento, memoriale, nota	esporre: esibire, far vedere, mettere in mostra	in vetrina, in vista, mostrato
esposto	documento, memoriale, nota	esporre: esibire, far vedere, mettere in mostra	in vetrina, in vista, mostrato
espressi	caffè	esprimere: interpretare, raffigurare, rappresentare	detto, enunciato, esternato
espresso	caffè	esprimere: interpretare, raffigurare, rappresentare	detto, enunciato, esternato
etichetta	cartellino	galateo	etichetta (etichettare)
etichette	cartellino	galateo	etichetta (etichettare)
evasa	evadere: dileguarsi, fuggire, scappare	concluso, espletato, ultimato
evase	evadere: dileguarsi, fuggire, scappare	concluso, espletato, ultimato
evasi	fuggiasco, fuggitivo	evadere: dileguarsi, fuggire, scappare	concluso, espletato, ultimato
evaso	fuggiasco, fuggitivo	evadere: dileguarsi, fuggire, scappare	concluso, espletato, ultimato
fa	nota musicale	fa (fare)	tempo fa
fabbrico	fabbricare: costruire, edificare, erigere	località (Reggio nell'Emilia)
faccia	muso, viso, volto	fare: agire, compiere, mettere in atto
facciate	fronti degli edifici	che voi facciate
fagotti	involto	strumento musicale
fagotto	involto	strumento musicale
falange	schiera	osso del dito
falcone	rapace	antica arma da fuoco	località (Messina)
falli	infrazione	membro virile
fallo	infrazione	membro virile	località (Chieti)
fante	soldato	carta da gioco
fanti	soldato	carta da gioco
farfalla	insetto	nuoto	cravattino
farfalle	insetto	nuoto	cravattino
fascia	benda	striscia di territorio	fascia (fasciare)	località (Genova)
fascino	fàscino (attrattiva)	fàscino (fasciare)
fate	maga	fare: agire, compiere, mettere in atto
fattore	elemento	agricoltore
fattori	elemento	agricoltore
fattura	conto	malocchio
fatture	conto	malocchio
feci	cacca, escremento, sterco	fare: agire, compiere, mettere in atto
fede	fiducia religiosa	anello nuziale
fedi	fiducia religiosa	anello nuziale
fegati	organo	coraggio
fegato	organo	coraggio
felino	del gatto	animale dei felidi	località (Parma)
fenici	uccelli favolosi	antico popolo
fermo	blocco, embargo, fermata	fermare: arginare, arrestare, bloccare	fisso, immobile, immoto	località (Fermo)
ferriere	località (Piacenza)	nome, forma di ferriera
fesso	sciocco	incrinato
fiaschi	bottiglia impagliata	insuccesso
fiasco	bottiglia impagliata	insuccesso
fichi	frutto	bello (gergale)
fico	frutto	bello (gergale)
fidi	apertura di credito, credito	fidare: affidare, dare	devoto, fedele, fidato
fido	apertura di credito, credito	fidare: affidare, dare	devoto, fedele, fidato
fiera	mercato	belva	orgogliosa
fiere	mercato	belva	orgogliosa
figurino	figurìno: abbozzo, disegno, modello	figùrino: voce di figurare
fila	coda, riga	fila (filare)	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filai	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filammo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filando	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filano	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filante	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filanti	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filare	ridurre in filo	correre veloce	amoreggiare
filarono	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filasse	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filassero	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filassi	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filassimo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filaste	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filasti	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filata	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filate	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filati	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filato	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filava	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filavamo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filavano	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filavate	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filavi	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filavo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
file	file (plurale di fila)	documento informatico
filerà	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filerai	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
fileranno	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filerebbe	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filerebbero	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filerei	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
fileremmo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
fileremo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filereste	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
fileresti	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filerete	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filerò	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filetti	taglio di carne	filettatura	gioco
filettino	filettare: bordare, contornare, fare l'orlo	località (Frosinone)
filetto	taglio di carne	filettatura	gioco	località (Chieti)
fili	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filiamo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filiate	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filino	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filo	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filò	filare: ridurre in filo	filare: correre veloce	filare: amoreggiare
filtri	setaccio	pozione magica	io filtro
filtro	setaccio	pozione magica	io filtro
fine	termine	scopo	sottile
fini	termine	scopo	sottile
fino	sottile	fino a
finta	simulazione	falsa	finta (fingere)
finte	simulazione	falsa	finta (fingere)
fiocchi	nastro annodato	falda di neve
fiocco	nastro annodato	falda di neve
fiorentina	bistecca	di Firenze
fiorentine	bistecca	di Firenze
fioretti	arma	piccolo sacrificio
fioretto	arma	piccolo sacrificio
firmo	firmare: apporre la firma, autografare, siglare	località (Cosenza)
fissa	fissare: fermare, stabilire	fissare: guardare fisso
fissai	fissare: fermare, stabilire	fissare: guardare fisso
fissammo	fissare: fermare, stabilire	fissare: guardare fisso
fissando	fissare: fermare, stabilire	fissare: guardare fisso
fissano	fissare: fermare, stabilire	fissare: guardare fisso
fissante	fissare: fermare, stabilire	fissare: guardare fisso
fissanti	fissare: fermare, stabilire	fissare: guardare fisso
fissare	fermare, stabilire	guardare fisso
fissarono	fissare: fermare, stabilire	fissare: guardare fisso
fissasse	fissare: fermare, stabilire	fissare: guardare fisso
fissassero	fissare: fermare, stabilire	fissare: guardare fisso
fissassi	fissare: fermare, stabilire	fissare: guardare fisso
fissassimo	fissare: fermare, stabilire	fissare: guardare fisso
fissaste	fissare: fermare, stabilire	fissare: guardare fisso
fissasti	fissare: fermare, stabilire	fissare: guardare fisso
fissata	fissare: fermare, stabilire	fissare: guardare fisso
fissate	fissare: fermare, stabilire	fissare: guardare fisso
fissati	fissare: fermare, stabilire	fissare: guardare fisso
fissato	fissare: fermare, stabilire	fissare: guardare fisso
fissava	fissare: fermare, stabilire	fissare: guardare fisso
fissavamo	fissare: fermare, stabilire	fissare: guardare fisso
fissavano	fissare: fermare, stabilire	fissare: guardare fisso
fissavate	fissare: fermare, stabilire	fissare: guardare fisso
fissavi	fissare: fermare, stabilire	fissare: guardare fisso
fissavo	fissare: fermare, stabilire	fissare: guardare fisso
fisserà	fissare: fermare, stabilire	fissare: guardare fisso
fisserai	fissare: fermare, stabilire	fissare: guardare fisso
fisseranno	fissare: fermare, stabilire	fissare: guardare fisso
fisserebbe	fissare: fermare, stabilire	fissare: guardare fisso
fisserebbero	fissare: fermare, stabilire	fissare: guardare fisso
fisserei	fissare: fermare, stabilire	fissare: guardare fisso
fisseremmo	fissare: fermare, stabilire	fissare: guardare fisso
fisseremo	fissare: fermare, stabilire	fissare: guardare fisso
fissereste	fissare: fermare, stabilire	fissare: guardare fisso
fisseresti	fissare: fermare, stabilire	fissare: guardare fisso
fisserete	fissare: fermare, stabilire	fissare: guardare fisso
fisserò	fissare: fermare, stabilire	fissare: guardare fisso
fissi	fissare: fermare, stabilire	fissare: guardare fisso
fissiamo	fissare: fermare, stabilire	fissare: guardare fisso
fissiate	fissare: fermare, stabilire	fissare: guardare fisso
fissino	fissare: fermare, stabilire	fissare: guardare fisso
fisso	fissare: fermare, stabilire	fissare: guardare fisso
fissò	fissare: fermare, stabilire	fissare: guardare fisso
fitta	dolore, sofferenza	denso, spesso
fitte	dolore, sofferenza	denso, spesso
fitto	affitto	denso
fiuto	olfatto	intuito	io fiuto
foggia	aspetto, conformazione, fattezza	foggiare: adattare, conformare, forgiare	località (Foggia)
foggiano	foggiàno (di Foggia)	fòggiano (foggiare)
folle	moltitudini	pazzo
follo	località (La Spezia)	nome comune
fondi	basamento, base, estremità	fondare: costruire, edificare, erigere	località (Latina)
fondo	basamento, base, estremità	fondare: costruire, edificare, erigere	incassato, incavato, profondo
fontanella	piccola fontana	parte molle del cranio	località (Bergamo)
fontanelle	località (Treviso)	nome, forma di fontanella
fontanile	risorgiva, sorgente	località (Asti)
fonte	sorgente	fonte battesimale	località (Treviso)
fonti	sorgente	fonte battesimale
forano	forare: bucare, bucherellare, crivellare	località (Rieti)
fori	buco	piazza romana	tribunale
forino	forare: bucare, bucherellare, crivellare	località (Avellino)
formica	formìca (insetto)	fòrmica (laminato)
formiche	formìca (insetto)	fòrmica (laminato)
formicola	formicolare: agitarsi, brulicare	località (Caserta)
fornace	forno	località (Trento)
fornelli	piano di cottura	camera della pipa	località (Isernia)
fornello	piano di cottura	camera della pipa
forni	apparecchio per cuocere	panetteria	insuccesso
forno	apparecchio per cuocere	panetteria	insuccesso
foro	buco	piazza romana	tribunale
forte	fortezza	robusto	a voce alta
fortezza	bastione, castello, forte	località (Bolzano/Bozen)
forti	fortezza	robusto	a voce alta
fossa	fossato, fosso, scavo	località (L'Aquila)
fosse	buche	fosse (essere)
franchi	moneta	schietto
franco	moneta	schietto
frazione	parte di un intero	piccolo centro abitato
frazioni	parte di un intero	piccolo centro abitato
frecce	dardo	indicatore di direzione
freccia	dardo	indicatore di direzione
frega	fregare: strofinare	fregare: imbrogliare
fregai	fregare: strofinare	fregare: imbrogliare
fregammo	fregare: strofinare	fregare: imbrogliare
fregando	fregare: strofinare	fregare: imbrogliare
fregano	fregare: strofinare	fregare: imbrogliare
fregante	fregare: strofinare	fregare: imbrogliare
freganti	fregare: strofinare	fregare: imbrogliare
fregare	strofinare	imbrogliare
fregarono	fregare: strofinare	fregare: imbrogliare
fregasse	fregare: strofinare	fregare: imbrogliare
fregassero	fregare: strofinare	fregare: imbrogliare
fregassi	fregare: strofinare	fregare: imbrogliare
fregassimo	fregare: strofinare	fregare: imbrogliare
fregaste	fregare: strofinare	fregare: imbrogliare
fregasti	fregare: strofinare	fregare: imbrogliare
fregata	fregare: strofinare	fregare: imbrogliare
fregate	fregare: strofinare	fregare: imbrogliare
fregati	fregare: strofinare	fregare: imbrogliare
fregato	fregare: strofinare	fregare: imbrogliare
fregava	fregare: strofinare	fregare: imbrogliare
fregavamo	fregare: strofinare	fregare: imbrogliare
fregavano	fregare: strofinare	fregare: imbrogliare
fregavate	fregare: strofinare	fregare: imbrogliare
fregavi	fregare: strofinare	fregare: imbrogliare
fregavo	fregare: strofinare	fregare: imbrogliare
fregherà	fregare: strofinare	fregare: imbrogliare
fregherai	fregare: strofinare	fregare: imbrogliare
fregheranno	fregare: strofinare	fregare: imbrogliare
fregherebbe	fregare: strofinare	fregare: imbrogliare
fregherebbero	fregare: strofinare	fregare: imbrogliare
fregherei	fregare: strofinare	fregare: imbrogliare
fregheremmo	fregare: strofinare	fregare: imbrogliare
fregheremo	fregare: strofinare	fregare: imbrogliare
freghereste	fregare: strofinare	fregare: imbrogliare
fregheresti	fregare: strofinare	fregare: imbrogliare
fregherete	fregare: strofinare	fregare: imbrogliare
fregherò	fregare: strofinare	fregare: imbrogliare
freghi	fregare: strofinare	fregare: imbrogliare
freghiamo	fregare: strofinare	fregare: imbrogliare
freghiate	fregare: strofinare	fregare: imbrogliare
freghino	fregare: strofinare	fregare: imbrogliare
frego	fregare: strofinare	fregare: imbrogliare
fregò	fregare: strofinare	fregare: imbrogliare
frignano	frignare: gemere, lamentarsi flebilmente, piagnucolare	località (Caserta)
frisa	località (Chieti)	voce di frisare
frittata	uova fritte	pasticcio
frittate	uova fritte	pasticcio
fronte	parte del viso	linea di combattimento
fronti	parte del viso	linea di combattimento
frontone	timpano	località (Pesaro e Urbino)
frullino	frullìno: frullatore	frùllino: voce di frullare
frusta	scudiscio	logora	percuote
fruste	scudiscio	logora	percuote
frustino	frustìno: frusta, nerbo, scudiscio	frùstino: voce di frustare
fuga	evasione	composizione musicale
fughe	evasione	composizione musicale
fungo	micete	fungere: fare le veci, rappresentare, ricoprire il ruolo
fuochi	fiamma	punto focale
fuoco	fiamma	punto focale
furore	collera, foga, furia	località (Salerno)
fusi	attrezzo per filare	fuso orario	fuso (fondere)
fuso	attrezzo per filare	fuso orario	fuso (fondere)
gabbano	gabbàno: cappotto, pastrano	gàbbano: voce di gabbare
gabinetti	bagno	governo	studio del medico
gabinetto	bagno	governo	studio del medico
galera	prigione	nave a remi
galere	prigione	nave a remi
galleria	tunnel	museo	loggione
gallerie	tunnel	museo	loggione
gallese	del Galles	lingua gallese	località (Viterbo)
galliate	località (Novara)	voce di gallare
galoppino	galoppìno: factotum, fattorino, garzone	galòppino: voce di galoppare
gamma	serie	lettera greca
gamme	serie	lettera greca
garbino	garbìno: libeccio	gàrbino: voce di garbare
gela	gelare: agghiacciare, congelare, ghiacciare	località (Caltanissetta)
gelati	dolce freddo	ghiacciato
gelato	dolce freddo	ghiacciato
gelosia	sentimento	persiana
gelosie	sentimento	persiana
gemelli	fratelli	bottoni dei polsini	segno zodiacale
gemma	pietra preziosa	germoglio
gemmano	gemmare: germogliare, mettere le gemme, sbocciare	località (Rimini)
gemme	pietra preziosa	germoglio
generale	graduato	comune a tutti
generali	graduato	comune a tutti
generi	categorie	mariti delle figlie
genio	talento	corpo militare
gessate	località (Milano)	voce di gessare
gessi	minerale	ingessatura
gesso	minerale	ingessatura
gialli	colore	romanzo poliziesco
giallo	colore	romanzo poliziesco
giovo	giovare: agevolare, avvantaggiare, convenire	località (Trento)
gira	girare: ruotare	girare: filmare	girare: trasferire un assegno
giraffa	animale	asta del microfono
girai	girare: ruotare	girare: filmare	girare: trasferire un assegno
girammo	girare: ruotare	girare: filmare	girare: trasferire un assegno
girando	girare: ruotare	girare: filmare	girare: trasferire un assegno
girano	girare: ruotare	girare: filmare	girare: trasferire un assegno
girante	girare: ruotare	girare: filmare	girare: trasferire un assegno
giranti	girare: ruotare	girare: filmare	girare: trasferire un assegno
girare	ruotare	filmare	trasferire un assegno
girarono	girare: ruotare	girare: filmare	girare: trasferire un assegno
girasole	pianta	pietra opalescente	località (Nuoro)
girasse	girare: ruotare	girare: filmare	girare: trasferire un assegno
girassero	girare: ruotare	girare: filmare	girare: trasferire un assegno
girassi	girare: ruotare	girare: filmare	girare: trasferire un assegno
girassimo	girare: ruotare	girare: filmare	girare: trasferire un assegno
giraste	girare: ruotare	girare: filmare	girare: trasferire un assegno
girasti	girare: ruotare	girare: filmare	girare: trasferire un assegno
girata	girare: ruotare	girare: filmare	girare: trasferire un assegno
girate	girare: ruotare	girare: filmare	girare: trasferire un assegno
girati	girare: ruotare	girare: filmare	girare: trasferire un assegno
girato	girare: ruotare	girare: filmare	girare: trasferire un assegno
girava	girare: ruotare	girare: filmare	girare: trasferire un assegno
giravamo	girare: ruotare	girare: filmare	girare: trasferire un assegno
giravano	girare: ruotare	girare: filmare	girare: trasferire un assegno
giravate	girare: ruotare	girare: filmare	girare: trasferire un assegno
giravi	girare: ruotare	girare: filmare	girare: trasferire un assegno
giravo	girare: ruotare	girare: filmare	girare: trasferire un assegno
girerà	girare: ruotare	girare: filmare	girare: trasferire un assegno
girerai	girare: ruotare	girare: filmare	girare: trasferire un assegno
gireranno	girare: ruotare	girare: filmare	girare: trasferire un assegno
girerebbe	girare: ruotare	girare: filmare	girare: trasferire un assegno
girerebbero	girare: ruotare	girare: filmare	girare: trasferire un assegno
girerei	girare: ruotare	girare: filmare	girare: trasferire un assegno
gireremmo	girare: ruotare	girare: filmare	girare: trasferire un assegno
gireremo	girare: ruotare	girare: filmare	girare: trasferire un assegno
girereste	girare: ruotare	girare: filmare	girare: trasferire un assegno
gireresti	girare: ruotare	girare: filmare	girare: trasferire un assegno
girerete	girare: ruotare	girare: filmare	girare: trasferire un assegno
girerò	girare: ruotare	girare: filmare	girare: trasferire un assegno
giri	girare: ruotare	girare: filmare	girare: trasferire un assegno
giriamo	girare: ruotare	girare: filmare	girare: trasferire un assegno
giriate	girare: ruotare	girare: filmare	girare: trasferire un assegno
girino	girare: ruotare	girare: filmare	girare: trasferire un assegno
giro	girare: ruotare	girare: filmare	girare: trasferire un assegno
girò	girare: ruotare	girare: filmare	girare: trasferire un assegno
girone	fase del campionato	cerchio dell'inferno
gironi	fase del campionato	cerchio dell'inferno
giuliana	località (Palermo)	nome comune
giungano	giungere: approdare, capitare, pervenire	località (Salerno)
giunta	organo di governo	aggiunta	giunta (giungere)
giunte	organo di governo	aggiunta	giunta (giungere)
gola	parte del collo	golosità	burrone
gole	parte del collo	golosità	burrone
gomma	materiale	pneumatico	cancellino
gomme	materiale	pneumatico	cancellino
grado	fase, livello, stadio	località (Gorizia)
grana	fastidio	formaggio	soldi	località (Asti)
granata	bomba	melagrana	colore rosso scuro
granate	bomba	melagrana	colore rosso scuro
granchi	crostaceo	errore
granchio	crostaceo	errore
grane	fastidio	formaggio	soldi
grani	cereale	soldi
graniti	località (Messina)	nome, forma di granito
grano	cereale	soldi
grappa	acquavite	graffa
grappe	acquavite	graffa
grata	griglia, inferriata, rete	attraente, delizioso, gradevole
grate	griglia, inferriata, rete	attraente, delizioso, gradevole
greca	della Grecia	motivo ornamentale
greci	ellenico	località (Avellino)
greggi	mandrie	grezzi
greggio	oro nero, petrolio non raffinato	grezzo, naturale, non lavorato	località (Vercelli)
griglia	graticola	schema
griglie	graticola	schema
grilli	insetto	capriccio
grillo	insetto	capriccio
grosso	maggioranza, massa, parte più numerosa	grande, largo, massiccio	località (Torino)
grotte	antro, caverna, spelonca	località (Agrigento)
gru	uccello	macchina per sollevare
guadino	guadìno: retino da pesca	guàdino: voce di guadare
gufi	uccello	menagramo
gufo	uccello	menagramo
guida	accompagnatore	manuale	guida (guidare)
guide	accompagnatore	manuale	guida (guidare)
imbianchino	imbianchìno: cattivo pittore, pittore, pittore edile	imbiànchino: voce di imbiancare
impari	ìmpari: dispari, disuguale, diverso	impàri: voce di imparare
imperi	regno	io impero (imperare)
imperia	località (Imperia)	voce di imperiare
impero	regno	io impero (imperare)
incassa	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassai	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassammo	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassando	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassano	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassante	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassanti	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassare	riscuotere	subire (un colpo)	incastonare
incassarono	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassasse	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassassero	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassassi	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassassimo	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassaste	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassasti	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassata	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassate	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassati	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassato	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassava	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassavamo	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassavano	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassavate	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassavi	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassavo	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasserà	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasserai	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasseranno	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasserebbe	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasserebbero	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasserei	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasseremmo	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasseremo	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassereste	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasseresti	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasserete	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasserò	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassi	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassiamo	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassiate	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassino	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incasso	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incassò	incassare: riscuotere	incassare: subire (un colpo)	incassare: incastonare
incroci	crocevia	ibrido	io incrocio
incrocio	crocevia	ibrido	io incrocio
incudine	ceppo	località (Brescia)
indice	dito	elenco
indici	dito	elenco
indico	ìndico: dell'India	indìco: voce di indire
infissi	finestra, porta, serramento	infiggere: conficcare, configgere, piantare
insieme	complesso	assieme
insiemi	complesso	assieme
intesa	accordo, alleanza, collaborazione	intendere: attendere, capire, comprendere	capito, compreso, fissato
intese	accordo, alleanza, collaborazione	intendere: attendere, capire, comprendere	capito, compreso, fissato
intestino	intestìno: interiore, interno	intestìno: budella, visceri	intèstino: voce di intestare
intima	ìntima: confidenziale	intìma: voce di intimare
intimi	ìntimo (biancheria, profondo)	intìmo (intimare)
intimo	ìntimo (biancheria, profondo)	intìmo (intimare)
inumano	inumàno: brutale, crudele, disumano	inùmano: voce di inumare
inurbano	inurbàno (scortese)	inùrbano (trasferirsi in città)
investa	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investano	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investe	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investendo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investente	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investenti	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investi	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investì	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiamo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiate	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investii	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investimmo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investirà	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investirai	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiranno	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investire	impiegare denaro	urtare con un veicolo	conferire una carica
investirebbe	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investirebbero	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investirei	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiremmo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiremo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investireste	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiresti	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investirete	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investirò	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investirono	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investisse	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investissero	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investissi	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investissimo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiste	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investisti	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investita	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investite	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiti	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investito	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investiva	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investivamo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investivano	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investivate	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investivi	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investivo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investo	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
investono	investire: impiegare denaro	investire: urtare con un veicolo	investire: conferire una carica
isolano	isolàno: abitante di un'isola	ìsolano: voce di isolare
isso	issare: alzare, innalzare, sollevare	località (Bergamo)
itala	località (Messina)	aggettivo, forma di italo
la	articolo	nota musicale
laghi	gora, pozza, stagno	località (Vicenza)
lago	gora, pozza, stagno	località (Cosenza)
lama	parte del coltello	animale andino	monaco tibetano
lame	parte del coltello	animale andino	monaco tibetano
lampo	fulmine	cerniera
lana	filato, pelo, tessuto	località (Bolzano/Bozen)
lance	arma	imbarcazione	getta
lancia	arma	imbarcazione	getta
lanciano	lanciare: accelerare, buttare, diffondere	località (Chieti)
lappano	località (Cosenza)	voce di lappare
lariano	del lago di Como	località (Roma)
latina	dell'antica Roma, del Lazio antico, neolatino	località (Latina)
latte	lattine	alimento
lava	roccia fusa	lava (lavare)
lavagna	tavola per scrivere	ardesia	località (Genova)
lavagne	tavola per scrivere	ardesia
lavata	abluzione, bagno, lavacro	lavare: aspergere, bagnare, candeggiare	mondo, netto, pulito
lavello	acquaio, catinella, catino	località (Potenza)
lecco	leccare: adulare, carezzare, lambire	località (Lecco)
lega	alleanza	miscela di metalli	lega (legare)	legare: unire con una corda	legare: lasciare in eredità
legai	legare: unire con una corda	legare: lasciare in eredità
legammo	legare: unire con una corda	legare: lasciare in eredità
legando	legare: unire con una corda	legare: lasciare in eredità
legano	legare: unire con una corda	legare: lasciare in eredità
legante	legare: unire con una corda	legare: lasciare in eredità
leganti	legare: unire con una corda	legare: lasciare in eredità
legare	unire con una corda	lasciare in eredità
legarono	legare: unire con una corda	legare: lasciare in eredità
legasse	legare: unire con una corda	legare: lasciare in eredità
legassero	legare: unire con una corda	legare: lasciare in eredità
legassi	legare: unire con una corda	legare: lasciare in eredità
legassimo	legare: unire con una corda	legare: lasciare in eredità
legaste	legare: unire con una corda	legare: lasciare in eredità
legasti	legare: unire con una corda	legare: lasciare in eredità
legata	legare: unire con una corda	legare: lasciare in eredità
legate	legare: unire con una corda	legare: lasciare in eredità
legati	legare: unire con una corda	legare: lasciare in eredità
legato	legare: unire con una corda	legare: lasciare in eredità
legava	legare: unire con una corda	legare: lasciare in eredità
legavamo	legare: unire con una corda	legare: lasciare in eredità
legavano	legare: unire con una corda	legare: lasciare in eredità
legavate	legare: unire con una corda	legare: lasciare in eredità
legavi	legare: unire con una corda	legare: lasciare in eredità
legavo	legare: unire con una corda	legare: lasciare in eredità
legge	norma	legge (leggere)
leggere	lèggere (un libro)	leggère (lievi)
leggi	norme	tu leggi
leghe	alleanza	miscela di metalli	lega (legare)
legherà	legare: unire con una corda	legare: lasciare in eredità
legherai	legare: unire con una corda	legare: lasciare in eredità
legheranno	legare: unire con una corda	legare: lasciare in eredità
legherebbe	legare: unire con una corda	legare: lasciare in eredità
legherebbero	legare: unire con una corda	legare: lasciare in eredità
legherei	legare: unire con una corda	legare: lasciare in eredità
legheremmo	legare: unire con una corda	legare: lasciare in eredità
legheremo	legare: unire con una corda	legare: lasciare in eredità
leghereste	legare: unire con una corda	legare: lasciare in eredità
legheresti	legare: unire con una corda	legare: lasciare in eredità
legherete	legare: unire con una corda	legare: lasciare in eredità
legherò	legare: unire con una corda	legare: lasciare in eredità
leghi	legare: unire con una corda	legare: lasciare in eredità
leghiamo	legare: unire con una corda	legare: lasciare in eredità
leghiate	legare: unire con una corda	legare: lasciare in eredità
leghino	legare: unire con una corda	legare: lasciare in eredità
legnano	legnare: bastonare, battere, manganellare	località (Milano)
lego	legare: unire con una corda	legare: lasciare in eredità
legò	legare: unire con una corda	legare: lasciare in eredità
lei	pronome personale	moneta romena (plurale di leu)	località (Nuoro)
leni	località (Messina)	aggettivo, forma di leno
leno	lèno: lieve (letterario)	località (Brescia)
lenta	allentato, apatico, calmo	località (Vercelli)
lente	vetro ottico	lente (lente, fem. plur.)
leonessa	femmina del leone	donna coraggiosa	località (Rieti)
lesa	ledere: compromettere, ferire, guastare	colpito, compromesso, danneggiato	località (Novara)
lesina	avarizia, economia, grettezza	lesinare: centellinare, dare un po' alla volta, economizzare	località (Foggia)
lesse	leggere: compitare, comprendere, decifrare	bollito, lessato, ribollito
lessi	bolliti	io lessi (leggere)	lessi (lessare)
lettera	segno dell'alfabeto	missiva
lettere	segno dell'alfabeto	missiva	località (Napoli)
letti	mobile per dormire	letto (leggere)
letto	mobile per dormire	letto (leggere)
leva	sbarra	servizio militare	leva (levare)
levata	comparsa, ostilità, ribellione	levare: alzare, elevare, ergere	alzato, elevato, innalzato
levate	levare: alzare, elevare, ergere	alzato, elevato, innalzato	località (Bergamo)
leve	sbarra	servizio militare	leva (levare)
liberi	liberare: affrancare, emancipare, esimere	aperto, audace, autonomo	località (Caserta)
libero	non occupato	ruolo del calcio
libreria	negozio di libri	scaffale
librerie	negozio di libri	scaffale
libri	volume	parte dello stomaco dei ruminanti	io libro (librare)
librino	librìno (libretto)	lìbrino (librare, volare)
libro	volume	parte dello stomaco dei ruminanti	io libro (librare)
licenza	abuso, arbitrio, assenso	località (Roma)
lima	attrezzo	lima (limare)	Lima (Perù)
limo	fanghiglia, melma, mota	limare: correggere, levigare, lisciare
lingua	organo	idioma
lingue	organo	idioma
lira	moneta	strumento musicale
lire	moneta	strumento musicale
liscia	lisciare: accarezzare, adulare, blandire	agevole, delicato, facile	località (Chieti)
listino	listìno: catalogo, lista, nota	lìstino: voce di listare
lodi	elogi	arbitrati (e città)	località (Lodi)
lodo	patto, sentenza arbitrale	lodare: elogiare, encomiare, esaltare
longobardi	località (Cosenza)	nome, forma di longobardo
lotti	gioco	parte, partita di merce
lotto	gioco	parte, partita di merce
lucano	lucàno: della Lucania	lùcano: voce di lucere
lunano	località (Pesaro e Urbino)	voce di lunare
luni	località (La Spezia)	voce di lunare
lupara	cartuccia a pallettoni, fucile a canne mozze	località (Campobasso)
lussi	abbondanza, agio, benessere	lussare: disarticolare, slogare, storcere
lusso	abbondanza, agio, benessere	lussare: disarticolare, slogare, storcere
lustra	lustrare: forbire, lucidare	luccicante, lucente, lucidato	località (Salerno)
lustri	lucentezza	quinquennio
lustrino	lustrìno (paillette)	lùstrino (lucidare)
lustro	lucentezza	quinquennio
macchina	automobile	congegno
macchine	automobile	congegno
macello	ammazzatoio, beccheria, carneficina	macellare: abbattere, ammazzare, assassinare	località (Torino)
macerata	macerare: ammollare, ammorbidire, logorare	località (Macerata)
macinino	macinìno: macina del caffè	macìnino: voce di macinare
macra	località (Cuneo)	aggettivo, forma di macro
madre	mamma	matrice del bollettario
madri	mamma	matrice del bollettario
maggiora	maggiorare: accrescere, aumentare, incrementare	località (Novara)
magione	abitazione, casa, dimora	località (Perugia)
maglia	indumento	punto di lavoro a ferri	anello della rete
maglie	indumento	punto di lavoro a ferri	anello della rete	località (Lecce)
maglione	golf, maglia, pullover	località (Torino)
maledica	malèdica: maldicente	maledìca: voce di maledire
maledici	malèdici: maldicenti	maledìci: voce di maledire
maledico	malèdico: maldicente	maledìco: voce di maledire
malo	cattivo (letterario)	località (Vicenza)
maltese	di Malta	cane
maltesi	di Malta	cane
mammola	violetta	ragazza timida	località (Reggio Calabria)
manca	sinistra	mancare: difettare, estinguersi, fallire	mancino, sinistro
manche	giocata, giro, mano	mancino, sinistro
manchi	mancare: difettare, estinguersi, fallire	mancino, sinistro
manco	mancare: difettare, estinguersi, fallire	mancino, sinistro	neanche, nemmeno
mandarini	agrume	funzionario cinese
mandarino	agrume	funzionario cinese
mango	frutto tropicale	località (Cuneo)
manica	parte dell'abito	banda	canale della Manica
maniche	parte dell'abito	banda	canale della Manica
manifestino	manifestìno: locandina, volantino	manifèstino: voce di manifestare
mantello	cappa, coltre, distesa	località (Sondrio)
marca	marchio	regione di confine	segna
marce	andatura	rapporto del cambio	guasta	marcia (verbo)
marche	marchio	regione di confine	segna	regione italiana
marchi	marchi di fabbrica	monete tedesche
marchiano	marchiàno: enorme, evidente, grossolano	màrchiano: voce di marchiare
marcia	andatura	rapporto del cambio	guasta	marcia (verbo)
margherita	fiore	pizza
margherite	fiore	pizza
marina	flotta	litorale	marina (marinare)
marinara	salsa	donna di mare
marinare	mettere in marinata	saltare la scuola
marine	flotte, quadri di mare	soldato americano
marino	marinare: bigiare, disertare, macerare	marinaro, marittimo	località (Roma)
marrone	castagna	colore
marroni	castagna	colore
marsala	località (Trapani)	nome comune
martellino	martellìno: piccolo martello	martèllino: voce di martellare
martello	assillo, battente, battipalo	martellare: battere, bombardare, insistere	località (Bolzano/Bozen)
marzi	località (Cosenza)	nome comune
masi	località (Padova)	nome, forma di maso
massa	agglomerato, complesso, insieme	località (Massa-Carrara)
massello	località (Torino)	nome comune
massima	sentenza	la più grande
matrice	causa, estrazione, fonte	località (Campobasso)
mattinata	diurna, mattina, mattino	località (Foggia)
mattone	laterizio	cosa noiosa
mattoni	laterizio	cosa noiosa
mazzi	fascio di fiori	carte da gioco
mazzo	fascio di fiori	carte da gioco
media	valore medio	mezzi di comunicazione	media (mediare)
mediano	mediàno: centrocampista, di mezzo	mèdiano: voce di mediare
medicina	balsamo, cura, farmaco	località (Bologna)
medie	valore medio	mezzi di comunicazione	media (mediare)
mele	località (Genova)	nome, forma di mela
melissa	pianta aromatica	località (Crotone)
memoria	ricordo	componente del computer	scritto difensivo
memorie	ricordo	componente del computer	scritto difensivo
menata	bastonata, botte, lagna	menare: condurre, dirigere, guidare
menate	bastonata, botte, lagna	menare: condurre, dirigere, guidare
meno	minimo, minoranza	menare: condurre, dirigere, guidare	inferiore, minimo, minore	in minor grado, in minor quantità, in misura minore
mente	attenzione, ingegno, intelletto	mentire: alterare, dire bugie, fingere
menti	intelletti	parti del viso
mento	parte del viso	io mento (mentire)
merlo	uccello	dentello delle mura
mese	dodicesima parte dell'anno	stipendio mensile	località (Sondrio)
messa	eucaristia, funzione	mettere: appoggiare, apporre, collocare	posto
messe	funzioni religiose	mietitura
messi	mietitura, raccolto	mettere: appoggiare, apporre, collocare	posto
messo	incaricato	messo (mettere)
mesta	mestare: brigare, mescolare, rimestare	abbattuto, afflitto, infelice
mesti	mestare: brigare, mescolare, rimestare	abbattuto, afflitto, infelice
mesto	mestare: brigare, mescolare, rimestare	abbattuto, afflitto, infelice
mestrino	di Mestre	località (Padova)
meta	arrivo, destinazione, fine	località (Napoli)
metro	unità di misura	metropolitana
mezzana	paraninfa, pronuba, ruffiana	località (Trento)
mezzanino	ammezzato, piano rialzato	località (Pavia)
mezzano	lenone, magnaccia, pappone	località (Trento)
mezzi	metà	strumento, veicolo
mezzo	metà	strumento, veicolo
mezzogiorno	le dodici	Italia meridionale
mi	pronome	nota musicale
miglio	unità di misura	cereale
millesimo	anno, infinitesimo	località (Savona)
mina	ordigno esplosivo	anima della matita
mine	ordigno esplosivo	anima della matita
minori	località (Salerno)	nome comune
minuta	brutta copia	piccola
minute	brutte copie	piccole
minuti	unità di tempo	piccolo
minuto	unità di tempo	piccolo
mira	bersaglio, intento, meta	mirare: ambire, aspirare, contemplare	località (Venezia)
mirano	mirare: ambire, aspirare, contemplare	località (Venezia)
mirino	mirìno: congegno di mira	mìrino: voce di mirare
mirto	arbusto	liquore sardo	località (Messina)
misero	mettere: appoggiare, apporre, collocare	bisognoso, indigente, infelice
miti	favola, leggenda, saga	benevolo, bonario, clemente
mitragliere	armi	soldato mitragliere
mobile	arredo	che si muove
mobili	arredo	che si muove
modi	maniera	modo verbale
modica	contenuto, equo, moderato	località (Ragusa)
modo	maniera	modo verbale
moduli	formulario	elemento	io modulo
modulo	formulario	elemento	io modulo
molare	affilare, arrotare, levigare	località (Alessandria)
mole	massa	monumento
moli	banchine	masse
molla	incentivo, input, spinta	mollare: abbandonare, allentare, appioppare	cedevole, flaccido, inconsistente
molle	elementi elastici	morbido
molli	mollare: abbandonare, allentare, appioppare	cedevole, debole, deformabile
mollo	mollare: abbandonare, allentare, appioppare	cedevole, flaccido, inconsistente
mondano	mondàno: effimero, festaiolo, frivolo	móndano: voce di mondare
mondi	ambiente, cosmo, creato	mondare: lavare, nettare, pulire	immacolato, innocente, lindo
mondo	ambiente, cosmo, creato	mondare: lavare, nettare, pulire	immacolato, innocente, lindo
monopoli	esclusiva, prerogativa, privativa	località (Bari)
monta	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montagna	ammasso, caterva, monte	località (Bolzano/Bozen)
montai	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montammo	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montanaro	grezzo, montagnolo, montano	località (Torino)
montando	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montano	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montante	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montanti	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montare	salire, assemblare	sbattere (la panna)	fare il montaggio
montarono	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montasse	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montassero	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montassi	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montassimo	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montaste	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montasti	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montata	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montate	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montati	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montato	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montava	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montavamo	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montavano	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montavate	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montavi	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montavo	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monterà	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monterai	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monteranno	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monterebbe	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monterebbero	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monterei	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monteremmo	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monteremo	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montereste	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monteresti	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monterete	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monterò	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monti	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio	località (Sassari)
montiamo	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montiate	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montino	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
monto	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montò	montare: salire, assemblare	montare: sbattere (la panna)	montare: fare il montaggio
montone	ariete, becco, caprone	località (Perugia)
mora	frutto	ritardo	bruna
morale	stato d'animo	etica	morale (agg.)
morali	stato d'animo	etica	morale (agg.)
mordano	località (Bologna)	voce di mordere
more	frutto	ritardo	bruna
moresco	dei Mori, in stile arabo	località (Fermo)
moretta	ragazza bruna	anatra tuffatrice	località (Cuneo)
mori	gelso	africano	bruno	località (Trento)
morigerati	controllato, equilibrato, misurato	località (Salerno)
moro	gelso	africano	bruno
morte	decesso, dipartita, fine	morire: decedere, mancare, perire	deceduto, defunto, distrutto
mosca	insetto	pizzetto	Mosca
mosche	insetto	pizzetto	Mosca
mossa	gesto, intervento, moto	muovere: dirigersi, indurre, mettere in moto	agitato, manovrato, movimentato	località (Gorizia)
mostri	creature orribili	tu mostri
mostrino	mostrìno: distintivo sul bavero	mòstrino: voce di mostrare
mostro	creatura orribile	io mostro
moto	movimento	motocicletta
mozzate	mozzare: amputare, mutilare, recidere	località (Como)
mozzi	marinaio	parte della ruota	mozzato
mozzo	marinaio	parte della ruota	mozzato	località (Bergamo)
mura	muraglia, muro	murare: edificare	località (Brescia)
musei	località (Sud Sardegna)	nome, forma di museo
musso	località (Como)	voce di mussare
muta	tuta da sub	cambio delle penne	silenziosa	cambia
mute	tuta da sub	cambio delle penne	silenziosa	cambia
muti	mutolo	mutare: cambiare, modificare, sostituire	ammutolito, attonito, silenzioso
muto	mutolo	mutare: cambiare, modificare, sostituire	ammutolito, attonito, silenzioso
mutua	assistenza, previdenza	mutuare: copiare, derivare, imitare	reciproco, scambievole, vicendevole
mutue	assistenza, previdenza	reciproco, scambievole, vicendevole
mutui	prestito	reciproco
mutuo	prestito	reciproco
napoletana	caffettiera	di Napoli
napoletane	caffettiera	di Napoli
nasino	nasìno: piccolo naso	nàsino: voce di nasare	località (Savona)
naso	buon senso, fiuto, giudizio	località (Messina)
nave	barca, bastimento, battello	località (Brescia)
ne	particella pronominale e avverbiale	località (Genova)
nei	macchia della pelle	nuovo
neo	macchia della pelle	nuovo
nesso	aggancio, attinenza, collegamento	località (Como)
nettare	nèttare: ambrosia, bevanda dolce, bevanda eccellente	nettàre: voce di nettare
nichelino	nichelìno: monetina	nìchelino: voce di nichelare	località (Torino)
noccioli	nòcciolo (seme, essenza)	nocciòlo (albero)
nocciolo	nòcciolo (seme, essenza)	nocciòlo (albero)
noci	frutti del noce	voce di nuocere	località (Bari)
nodi	legatura	unità di velocità	punto cruciale
nodo	legatura	unità di velocità	punto cruciale
noli	affitto, locazione	località (Savona)
nomi	appellativo, casato, celebrità	località (Trento)
none	località (Torino)	nome comune
norma	abitudine, consuetudine, convenzione	località (Latina)
nota	segno musicale	appunto	conosciuta	rileva
notai	pubblico ufficiale	notare: accorgersi, annotare, appuntare
note	segno musicale	appunto	conosciuta	rileva
noti	notare: accorgersi, annotare, appuntare	affermato, conosciuto, diffuso
noto	notare: accorgersi, annotare, appuntare	affermato, conosciuto, diffuso	località (Siracusa)
nove	numero	nuove	località (Vicenza)
novella	racconto	nuova	località (Trento)
novelle	racconto	nuova
novellino	novellìno (principiante)	novèllino (raccontare novelle)
novello	novellare: discorrere, favoleggiare, narrare racconti	appena spuntato, di fresca data, fresco	località (Cuneo)
obbligazione	obbligo	titolo di credito
obbligazioni	obbligo	titolo di credito
oca	uccello	donna sciocca
oche	uccello	donna sciocca
ode	canto, carme lirico	udire: apprendere, avvertire, capire
odi	canto, carme lirico	odiare: abominare, aborrire, avversare
onde	flutto, frangente, ondata	da dove, di dove
onore	rispetto, stima	località (Bergamo)
opera	lavoro	melodramma	opera (operare)	località (Milano)
operai	lavoratori	io operai
opere	lavoro	melodramma	opera (operare)
ora	sessanta minuti	adesso	località (Bolzano/Bozen)
oratori	chi parla in pubblico	cappelle, ricreatori
orbita	traiettoria	cavità dell'occhio
orbite	traiettoria	cavità dell'occhio
ordina	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinai	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinammo	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinando	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinano	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinante	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinanti	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinare	mettere in ordine	comandare, fare un'ordinazione
ordinarono	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinasse	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinassero	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinassi	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinassimo	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinaste	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinasti	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinata	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinate	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinati	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinato	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinava	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinavamo	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinavano	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinavate	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinavi	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinavo	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinerà	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinerai	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordineranno	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinerebbe	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinerebbero	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinerei	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordineremmo	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordineremo	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinereste	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordineresti	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinerete	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinerò	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordini	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordiniamo	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordiniate	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinino	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordino	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ordinò	ordinare: mettere in ordine	ordinare: comandare, fare un'ordinazione
ore	ore del giorno	monete scandinave
orecchino	orecchìno (gioiello)	orècchino (origliare)
organi	strumento musicale	parte del corpo
organo	strumento musicale	parte del corpo
orino	orinare: fare la pipì, mingere, pisciare	località (Varese)
ornato	disegno ornamentale	ornare: abbellire, abbigliare, acconciare	addobbato, adorno, arabescato
osserva	osservare: guardare	osservare: rispettare (una regola)
osservai	osservare: guardare	osservare: rispettare (una regola)
osservammo	osservare: guardare	osservare: rispettare (una regola)
osservando	osservare: guardare	osservare: rispettare (una regola)
osservano	osservare: guardare	osservare: rispettare (una regola)
osservante	osservare: guardare	osservare: rispettare (una regola)
osservanti	osservare: guardare	osservare: rispettare (una regola)
osservare	guardare	rispettare (una regola)
osservarono	osservare: guardare	osservare: rispettare (una regola)
osservasse	osservare: guardare	osservare: rispettare (una regola)
osservassero	osservare: guardare	osservare: rispettare (una regola)
osservassi	osservare: guardare	osservare: rispettare (una regola)
osservassimo	osservare: guardare	osservare: rispettare (una regola)
osservaste	osservare: guardare	osservare: rispettare (una regola)
osservasti	osservare: guardare	osservare: rispettare (una regola)
osservata	osservare: guardare	osservare: rispettare (una regola)
osservate	osservare: guardare	osservare: rispettare (una regola)
osservati	osservare: guardare	osservare: rispettare (una regola)
osservato	osservare: guardare	osservare: rispettare (una regola)
osservatori	chi osserva	specole
osservava	osservare: guardare	osservare: rispettare (una regola)
osservavamo	osservare: guardare	osservare: rispettare (una regola)
osservavano	osservare: guardare	osservare: rispettare (una regola)
osservavate	osservare: guardare	osservare: rispettare (una regola)
osservavi	osservare: guardare	osservare: rispettare (una regola)
osservavo	osservare: guardare	osservare: rispettare (una regola)
osserverà	osservare: guardare	osservare: rispettare (una regola)
osserverai	osservare: guardare	osservare: rispettare (una regola)
osserveranno	osservare: guardare	osservare: rispettare (una regola)
osserverebbe	osservare: guardare	osservare: rispettare (una regola)
osserverebbero	osservare: guardare	osservare: rispettare (una regola)
osserverei	osservare: guardare	osservare: rispettare (una regola)
osserveremmo	osservare: guardare	osservare: rispettare (una regola)
osserveremo	osservare: guardare	osservare: rispettare (una regola)
osservereste	osservare: guardare	osservare: rispettare (una regola)
osserveresti	osservare: guardare	osservare: rispettare (una regola)
osserverete	osservare: guardare	osservare: rispettare (una regola)
osserverò	osservare: guardare	osservare: rispettare (una regola)
osservi	osservare: guardare	osservare: rispettare (una regola)
osserviamo	osservare: guardare	osservare: rispettare (una regola)
osserviate	osservare: guardare	osservare: rispettare (una regola)
osservino	osservare: guardare	osservare: rispettare (una regola)
osservo	osservare: guardare	osservare: rispettare (una regola)
osservò	osservare: guardare	osservare: rispettare (una regola)
ossi	nocciolo, scheletro	località (Sassari)
ottone	lega di rame e zinco	strumento a fiato	località (Piacenza)
ovvi	ovviare: impedire, opporsi, rimediare	comune, evidente, logico
ovvia	ovviare: impedire, opporsi, rimediare	comune, evidente, logico
ovvio	ovviare: impedire, opporsi, rimediare	comune, evidente, logico
pacchi	plico	imbroglio
pacco	plico	imbroglio
pachino	pacare: attenuare, calmare, sedare	località (Siracusa)
padella	tegame	pappagallo da letto
padelle	tegame	pappagallo da letto
paesana	casareccio, casereccio, genuino	località (Cuneo)
paese	borgo, cittadina, nazione	località (Treviso)
paga	compenso, onorario, salario	pagare: compensare, corrispondere, saldare	appagato, contento, sazio
pagani	gentile, idolatra, miscredente	località (Salerno)
pagano	pagàno: non cristiano	pàgano: voce di pagare
paggi	servitore	taglio di capelli
paggio	servitore	taglio di capelli
paghe	compenso, onorario, salario	appagato, contento, sazio
paghi	pagare: compensare, corrispondere, saldare	appagato, contento, sazio
pago	pagare: compensare, corrispondere, saldare	appagato, contento, sazio
paia	coppia, due, pariglia	parere: apparire, giudicare, sembrare
paio	coppia, due, pariglia	parere: apparire, giudicare, sembrare
pala	badile	dipinto d'altare	elica
palata	colpo, manciata	località (Campobasso)
palati	parte della bocca	gusto
palato	parte della bocca	gusto
palchi	palcoscenico	palco a teatro	corna del cervo
palco	palcoscenico	palco a teatro	corna del cervo
pale	badile	dipinto d'altare	elica
pali	pertiche	gare del palio
palla	sfera	bugia	noia
palle	sfere	bugie
palma	albero	parte della mano
palme	albero	parte della mano
palmi	mano, palma, spanna	località (Reggio Calabria)
palombaro	sommozzatore, subacqueo	località (Chieti)
paludi	acqua stagnante, acquitrino, fango	paludare: addobbare, ammantare, rivestire	località (Cosenza)
panettieri	fornaio, panificatore	località (Cosenza)
panino	panìno: michetta, pagnotta, pane	pànino: voce di panare
panne	creme di latte	guasto (in panne)
panni	coltre, coperta, drappo	località (Foggia)
pappagalli	uccello	orinale	corteggiatore molesto
pappagallo	uccello	orinale	corteggiatore molesto
parabola	racconto evangelico	curva	antenna
parabole	racconto evangelico	curva	antenna
parata	sfilata	intervento del portiere
parate	sfilata	intervento del portiere
parato	addobbo, cortinaggio, ornamento	parare: porgere, proteggere, riparare
parenti	congiunto, consanguineo, familiare	parere: apparire, giudicare, sembrare	località (Cosenza)
parete	muro, pannello, tramezzo	parere: apparire, giudicare, sembrare	località (Caserta)
pari	uguale	membro dei Lord	tu pari
parmigiana	piatto di melanzane	di Parma
parmigiani	formaggio	di Parma
parmigiano	formaggio	di Parma
parte	brandello, dose, pezzo	partire: allontanarsi, andarsene, assentarsi
parti	porzioni	nascite
partita	gara	quantità di merce	andata via
partite	gara	quantità di merce	andata via
partiti	formazione politica	andato via
partito	formazione politica	andato via
parto	nascita	io parto
passa	passare: circolare, estendersi, percorrere	appassito, avvizzito, secco
passata	salsa di pomodoro	trascorsa
passeggino	passeggìno: carrozzino, seggiolino	passéggino: voce di passeggiare
passi	andatura, breve distanza, cammino	passare: circolare, estendersi, percorrere	appassito, avvizzito, secco
passo	andatura, breve distanza, cammino	passare: circolare, estendersi, percorrere	appassito, avvizzito, secco
pasta	alimento	dolcetto	impasto
paste	alimento	dolcetto	impasto
pasticcino	pasticcìno: piccolo dolce	pastìccino: voce di pasticciare
pastore	pecoraio	sacerdote	cane
pastori	pecoraio	sacerdote	cane
pasturo	pasturare: nutrire, pascere, pascolare	località (Lecco)
paterno	affettuoso, benevolo, benigno	località (Potenza)
patiti	appassionato, fan, maniaco	patire: penare, provare, sentire
patito	appassionato, fan, maniaco	patire: penare, provare, sentire
patti	accordo, intesa, trattato	località (Messina)
pecca	difetto	commette peccato
pecche	difetto	commette peccato
pedalino	pedalìno (calzino)	pedàlino (pedalare)
pedina	pezzo della dama	pedina (pedinare)
pedine	pezzo della dama	pedina (pedinare)
pedone	chi va a piedi	pezzo degli scacchi
pedoni	chi va a piedi	pezzo degli scacchi
peli	baffo, capello, capigliatura	pelare: depilare, radere, sbucciare
pelino	pelìno (piccolo pelo)	pèlino (pelare)
pelo	baffo, capello, capigliatura	pelare: depilare, radere, sbucciare
penati	casa, domicilio, patria	penare: patire, soffrire, subire pene
pendolino	pendolìno (treno)	pèndolino (oscillare)
pene	sofferenze	organo maschile
penna	strumento per scrivere	piuma
penne	strumento per scrivere	piuma	località (Pescara)
pentano	pentàno: idrocarburo	pèntano: voce di pentirsi
perdono	perdóno: amnistia, assoluzione, clemenza	pèrdono: voce di perdere	perdóno: voce di perdere
pergola	capanno, chiosco, pergolato	località (Pesaro e Urbino)
periodi	tempo	frase complessa
periodo	tempo	frase complessa
perita	perire: cessare, finire, mancare	abile, capace, competente
perite	perire: cessare, finire, mancare	abile, capace, competente
periti	consulente, esperto, tecnico	perire: cessare, finire, mancare	abile, capace, competente
perito	consulente, esperto, tecnico	perire: cessare, finire, mancare	abile, capace, competente	località (Salerno)
pero	albero delle pere	località (Milano)
perseguita	perseguìta: voce di perseguire	perséguita: voce di perseguire
perseguito	perseguìto: participio di perseguire	perséguito: voce di perseguitare
persiana	imposta	della Persia
persiane	imposte	della Persia
pesa	stadera	pesa (pesare)
pesca	frutto	il pescare	pesca (verbo)
pescate	pescare: catturare, cogliere, scegliere	località (Lecco)
pesche	frutti	attività del pescare	località (Isernia)
pesco	albero	io pesco
pese	bilancia, misurazione, pesatura	pendere: andare verso, ciondolare, declinare
peste	epidemia	impronte, orme
pesti	epidemie	salse al basilico
pesto	salsa genovese	pestato
petroliere	navi cisterna	industriale del petrolio
pianella	babbuccia, ciabatta, pantofola	località (Pescara)
pianeta	corpo celeste	paramento sacro
piano	pianoforte	livello	lento	liscio
pianoro	altipiano, piana, pianura	località (Bologna)
pianta	vegetale	disegno della casa	pianta (verbo)	piantare: mettere a dimora	piantare: abbandonare
piantai	piantare: mettere a dimora	piantare: abbandonare
piantammo	piantare: mettere a dimora	piantare: abbandonare
piantando	piantare: mettere a dimora	piantare: abbandonare
piantano	piantare: mettere a dimora	piantare: abbandonare
piantante	piantare: mettere a dimora	piantare: abbandonare
piantanti	piantare: mettere a dimora	piantare: abbandonare
piantare	mettere a dimora	abbandonare
piantarono	piantare: mettere a dimora	piantare: abbandonare
piantasse	piantare: mettere a dimora	piantare: abbandonare
piantassero	piantare: mettere a dimora	piantare: abbandonare
piantassi	piantare: mettere a dimora	piantare: abbandonare
piantassimo	piantare: mettere a dimora	piantare: abbandonare
piantaste	piantare: mettere a dimora	piantare: abbandonare
piantasti	piantare: mettere a dimora	piantare: abbandonare
piantata	piantare: mettere a dimora	piantare: abbandonare
piantate	piantare: mettere a dimora	piantare: abbandonare
piantati	piantare: mettere a dimora	piantare: abbandonare
piantato	piantare: mettere a dimora	piantare: abbandonare
piantava	piantare: mettere a dimora	piantare: abbandonare
piantavamo	piantare: mettere a dimora	piantare: abbandonare
piantavano	piantare: mettere a dimora	piantare: abbandonare
piantavate	piantare: mettere a dimora	piantare: abbandonare
piantavi	piantare: mettere a dimora	piantare: abbandonare
piantavo	piantare: mettere a dimora	piantare: abbandonare
piante	vegetale	disegno della casa	pianta (verbo)
pianterà	piantare: mettere a dimora	piantare: abbandonare
pianterai	piantare: mettere a dimora	piantare: abbandonare
pianteranno	piantare: mettere a dimora	piantare: abbandonare
pianterebbe	piantare: mettere a dimora	piantare: abbandonare
pianterebbero	piantare: mettere a dimora	piantare: abbandonare
pianterei	piantare: mettere a dimora	piantare: abbandonare
pianteremmo	piantare: mettere a dimora	piantare: abbandonare
pianteremo	piantare: mettere a dimora	piantare: abbandonare
piantereste	piantare: mettere a dimora	piantare: abbandonare
pianteresti	piantare: mettere a dimora	piantare: abbandonare
pianterete	piantare: mettere a dimora	piantare: abbandonare
pianterò	piantare: mettere a dimora	piantare: abbandonare
pianti	lacrime	piantato	piantare: mettere a dimora	piantare: abbandonare
piantiamo	piantare: mettere a dimora	piantare: abbandonare
piantiate	piantare: mettere a dimora	piantare: abbandonare
piantino	piantare: mettere a dimora	piantare: abbandonare
pianto	lacrime	piantato	piantare: mettere a dimora	piantare: abbandonare
piantò	piantare: mettere a dimora	piantare: abbandonare
piatti	stoviglia	strumento musicale	liscio
piatto	stoviglia	strumento musicale	liscio	località (Biella)
piazza	slargo	colloca
piazze	slargo	colloca
picchi	apice, colmo, culmine	picchiare: azzeccare, bastonare, battere
piede	parte del corpo	unità di misura
piedi	parte del corpo	unità di misura
piena	alluvione, inondazione, sovrabbondanza	calcato, carico, colmo
piene	alluvione, inondazione, sovrabbondanza	calcato, carico, colmo
piglio	atteggiamento, cipiglio, espressione	pigliare: acchiappare, acciuffare, afferrare	località (Frosinone)
pignola	meticoloso, minuzioso, pedante	località (Potenza)
pigra	ignavo, indolente, lazzarone	località (Como)
pila	batteria	mucchio	vasca	località (Vercelli)
pile	batteria	mucchio	vasca
pilota	aviatore	di prova	pilota (pilotare)
piloti	aviatore	di prova	pilota (pilotare)
pinguini	uccello	gelato
pinguino	uccello	gelato
piombino	piombare: cadere, otturare, precipitare	località (Livorno)
piovano	piovàno: parroco, di pioggia	pìovano: voce di piovere
piovra	polpo	organizzazione mafiosa
piovre	polpo	organizzazione mafiosa
pisano	di Pisa	abitante di Pisa	località (Novara)
piscina	bacino, peschiera, vasca	località (Torino)
pizza	cibo	cosa noiosa
pizze	cibo	cosa noiosa
pizzo	barbetta, basetta, estremità	località (Vibo Valentia)
poli	estremità della Terra	maglietta	sport	località (Roma)
polla	fontana, fonte, sorgente	località (Salerno)
polli	animale	persona ingenua
pollice	dito	unità di misura
pollici	dito	unità di misura
pollina	località (Palermo)	aggettivo, forma di pollino
pollo	animale	persona ingenua
pollone	gemma, germoglio, getto	località (Biella)
polo	estremità della Terra	maglietta	sport
polsi	parte del braccio	battito
polso	parte del braccio	battito
poltrona	sedia imbottita	carica ben pagata
poltrone	sedia imbottita	carica ben pagata
pompa	apparecchio	sfarzo
pompe	apparecchio	sfarzo
ponderano	ponderare: considerare, esaminare, giudicare	località (Biella)
ponte	costruzione	giorni di vacanza	coperta della nave	località (Benevento)
ponti	costruzione	giorni di vacanza	coperta della nave	località (Alessandria)
ponza	località (Latina)	voce di ponzare
popolano	popolàno: dozzinale, grossolano, plebeo	popolàno: plebeo, proletario	pòpolano: voce di popolare
popoli	cittadinanza, comunità, etnia	popolare: abitare, affollare, colonizzare	località (Pescara)
popolino	popolìno: gentaglia, plebaglia, plebe	pòpolino: voce di popolare
poppa	parte posteriore della nave	mammella
poppe	parte posteriore della nave	mammella
poppi	poppare: assorbire, ingurgitare, succhiare	località (Arezzo)
porri	ortaggio	verruca
porro	ortaggio	verruca
porta	uscio	trasporta
portata	piatto del pranzo	capacità	portata (portare)
portate	piatto del pranzo	capacità	portata (portare)
porte	uscio	trasporta	località (Torino)
porti	scali	tu porti
portici	chiostro, colonnato, cortile	località (Napoli)
portiere	sportelli dell'auto	guardiano, estremo difensore
porto	scalo marittimo	vino	io porto	porto (porgere)
posa	atteggiamento	esposizione	posa (posare)
posata	coltello, cucchiaio, deposito	posare: affettare, appoggiare, deporre	prudente, quieto, riflessivo
posate	coltello, cucchiaio, deposito	posare: affettare, appoggiare, deporre	prudente, quieto, riflessivo
posati	posare: affettare, appoggiare, deporre	prudente, quieto, riflessivo
posato	posare: affettare, appoggiare, deporre	prudente, quieto, riflessivo
pose	atteggiamento	esposizione	posa (posare)
posta	servizio postale	scommessa	posta (porre)	località (Rieti)
poste	servizio postale	scommessa	posta (porre)
posti	luogo	posto (porre)
postiglione	conduttore	località (Salerno)
postino	messaggero, portalettere	postare: appostarsi, mettere a posto, porsi in agguato
posto	luogo	posto (porre)
potenza	autorità, energia, forza	località (Potenza)
prato	pascolo, prateria, terreno erboso	località (Prato)
predicano	predìcano: voce di predicare	prèdicano: voce di predicare
predicato	parte della frase	predicato (predicare)
premia	premiare: gratificare, remunerare, retribuire	località (Verbano-Cusio-Ossola)
presa	spina elettrica	stretta	presa (prendere)
prese	spina elettrica	stretta	presa (prendere)
presto	tra poco	io presto (prestare)
pretori	magistrati	palazzi del pretore
prima	prima rappresentazione	anteriore	avanti
primati	scimmie	record
primavera	stagione	giovinezza	fiore
primavere	stagione	giovinezza	fiore
primi	primo piatto	che viene prima
primo	primo piatto	che viene prima
principi	prìncipi (sovrani)	princìpi (regole)
procura	delega	ufficio del pubblico ministero	procura (procurare)
procure	delega	ufficio del pubblico ministero	procura (procurare)
protesi	pròtesi: apparecchio sostitutivo	protési: voce di protendere
provino	provìno: prova d'attore	pròvino: voce di provare
pubblicano	pubblicàno: esattore romano	pùbblicano: voce di pubblicare
pulsano	pulsare: battere, martellare, palpitare	località (Taranto)
punta	estremità	attaccante	punta (puntare)
punte	estremità	attaccante	punta (puntare)
punti	segno	punto di cucito	punto (pungere)
puntino	puntìno (piccolo punto)	pùntino (puntare)
punto	segno	punto di cucito	punto (pungere)
pupilla	parte dell'occhio	persona sotto tutela
pupille	parte dell'occhio	persona sotto tutela
pure	casto, chiaro, incontaminato	anche, davvero, già
quadri	dipinto	dirigente	quadrato	località (Chieti)
quadro	dipinto	dirigente	quadrato
quarti	quarta parte	che viene dopo il terzo	appartamento
quarto	quarta parte	che viene dopo il terzo	appartamento	località (Napoli)
quindici	numero	località (Avellino)
rada	radere: tagliare la barba	radere: distruggere (radere al suolo)
radano	radere: tagliare la barba	radere: distruggere (radere al suolo)
rade	radere: tagliare la barba	radere: distruggere (radere al suolo)
rademmo	radere: tagliare la barba	radere: distruggere (radere al suolo)
radendo	radere: tagliare la barba	radere: distruggere (radere al suolo)
radente	radere: tagliare la barba	radere: distruggere (radere al suolo)
radenti	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderà	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderai	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderanno	radere: tagliare la barba	radere: distruggere (radere al suolo)
radere	tagliare la barba	distruggere (radere al suolo)
raderebbe	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderebbero	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderei	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderemmo	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderemo	radere: tagliare la barba	radere: distruggere (radere al suolo)
radereste	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderesti	radere: tagliare la barba	radere: distruggere (radere al suolo)
raderete	radere: tagliare la barba	radere: distruggere (radere al suolo)
radesse	radere: tagliare la barba	radere: distruggere (radere al suolo)
radessero	radere: tagliare la barba	radere: distruggere (radere al suolo)
radessi	radere: tagliare la barba	radere: distruggere (radere al suolo)
radessimo	radere: tagliare la barba	radere: distruggere (radere al suolo)
radeste	radere: tagliare la barba	radere: distruggere (radere al suolo)
radesti	radere: tagliare la barba	radere: distruggere (radere al suolo)
radete	radere: tagliare la barba	radere: distruggere (radere al suolo)
radeva	radere: tagliare la barba	radere: distruggere (radere al suolo)
radevamo	radere: tagliare la barba	radere: distruggere (radere al suolo)
radevano	radere: tagliare la barba	radere: distruggere (radere al suolo)
radevate	radere: tagliare la barba	radere: distruggere (radere al suolo)
radevi	radere: tagliare la barba	radere: distruggere (radere al suolo)
radevo	radere: tagliare la barba	radere: distruggere (radere al suolo)
radi	radere: tagliare la barba	radere: distruggere (radere al suolo)
radiamo	radere: tagliare la barba	radere: distruggere (radere al suolo)
radiate	radere: tagliare la barba	radere: distruggere (radere al suolo)
radice	parte della pianta	operazione matematica
radici	parte della pianta	operazione matematica
radio	apparecchio	osso	elemento chimico
rado	radere: tagliare la barba	radere: distruggere (radere al suolo)
radono	radere: tagliare la barba	radere: distruggere (radere al suolo)
raggi	fascio di luce	segmento del cerchio
raggio	fascio di luce	segmento del cerchio
rampichino	rampichìno: uccello, bicicletta	rampìchino: voce di rampicare
rana	anfibio	stile di nuoto
rane	anfibio	stile di nuoto
rapino	rapare: pelare, radere, rasare	località (Chieti)
rasa	radere: tagliare la barba	radere: distruggere (radere al suolo)
rase	radere: tagliare la barba	radere: distruggere (radere al suolo)
rasero	radere: tagliare la barba	radere: distruggere (radere al suolo)
rasi	radere: tagliare la barba	radere: distruggere (radere al suolo)
raso	radere: tagliare la barba	radere: distruggere (radere al suolo)
ratti	topo	rapimento	veloce
ratto	topo	rapimento	veloce
razza	stirpe	pesce
razze	stirpe	pesce
re	sovrano	nota musicale	località (Verbano-Cusio-Ossola)
rea	iniquo, maligno, malvagio	località (Pavia)
refrigeri	refrìgeri: sollievi	refrigèri: voce di refrigerare
regali	doni	da re
regge	corte, palazzo reale	reggere: resistere, sorreggere, sostenere
regia	allestimento, direzione artistica, organizzazione	da re, principesco, reale
regie	allestimento, direzione artistica, organizzazione	da re, principesco, reale
rende	rendere: dare, delineare, fruttare	località (Cosenza)
resa	capitolazione	rendimento	resa (rendere)
rese	capitolazione	rendimento	resa (rendere)
reso	restituzione di merce	reso (rendere)
resse	affollamento, calca, folla	reggere: resistere, sorreggere, sostenere
rete	intreccio	gol	rete televisiva
reti	intreccio	gol	rete televisiva
retina	rètina (dell'occhio)	retìna (piccola rete)
retine	rètina (dell'occhio)	retìna (piccola rete)
retta	linea	attenzione	quota da pagare	governata
rette	linea	attenzione	quota da pagare	governata
retti	reggere: resistere, sorreggere, sostenere	corretto, dritto, giusto
retto	reggere: resistere, sorreggere, sostenere	corretto, dritto, giusto
rezzo	frescura, ombra	località (Imperia)
ribalta	proscenio	rovescia
ricadi	ricadere: aggravarsi, cadere, gravare	località (Vibo Valentia)
ricci	animale	ricciolo	ricciuto
riccia	arricciato, crespo, ricciolino	località (Campobasso)
riccio	animale	ricciolo	ricciuto
ricetta	prescrizione medica	istruzioni di cucina
ricette	prescrizione medica	istruzioni di cucina
ridotta	ridurre: abbassare, abbreviare, accorciare	esiguo, misero, modesto
ridotte	ridurre: abbassare, abbreviare, accorciare	esiguo, misero, modesto
ridotti	adunanza, riunione	ridurre: abbassare, abbreviare, accorciare	esiguo, misero, modesto
ridotto	adunanza, riunione	ridurre: abbassare, abbreviare, accorciare	esiguo, misero, modesto
rigore	severità	calcio di rigore
rigori	severità	calcio di rigore
rileva	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevai	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevammo	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevando	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevano	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevante	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevanti	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevare	notare	subentrare, prendere il posto di
rilevarono	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevasse	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevassero	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevassi	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevassimo	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevaste	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevasti	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevata	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevate	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevati	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevato	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevava	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevavamo	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevavano	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevavate	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevavi	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevavo	rilevare: notare	rilevare: subentrare, prendere il posto di
rileverà	rilevare: notare	rilevare: subentrare, prendere il posto di
rileverai	rilevare: notare	rilevare: subentrare, prendere il posto di
rileveranno	rilevare: notare	rilevare: subentrare, prendere il posto di
rileverebbe	rilevare: notare	rilevare: subentrare, prendere il posto di
rileverebbero	rilevare: notare	rilevare: subentrare, prendere il posto di
rileverei	rilevare: notare	rilevare: subentrare, prendere il posto di
rileveremmo	rilevare: notare	rilevare: subentrare, prendere il posto di
rileveremo	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevereste	rilevare: notare	rilevare: subentrare, prendere il posto di
rileveresti	rilevare: notare	rilevare: subentrare, prendere il posto di
rileverete	rilevare: notare	rilevare: subentrare, prendere il posto di
rileverò	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevi	rilevare: notare	rilevare: subentrare, prendere il posto di
rileviamo	rilevare: notare	rilevare: subentrare, prendere il posto di
rileviate	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevino	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevo	rilevare: notare	rilevare: subentrare, prendere il posto di
rilevò	rilevare: notare	rilevare: subentrare, prendere il posto di
rimessa	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimesse	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimessi	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimesso	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetta	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettano	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimette	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettemmo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettendo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettente	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettenti	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetterà	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetterai	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetteranno	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettere	mettere di nuovo	vomitare	perdonare (un debito)
rimetterebbe	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetterebbero	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetterei	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetteremmo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetteremo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettereste	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetteresti	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetterete	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetterò	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettesse	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettessero	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettessi	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettessimo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetteste	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettesti	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettete	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetteva	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettevamo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettevano	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettevate	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettevi	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettevo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetti	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettiamo	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettiate	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimetto	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimettono	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimise	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimisero	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimisi	rimettere: mettere di nuovo	rimettere: vomitare	rimettere: perdonare (un debito)
rimpiattino	rimpiattìno: nascondino	rimpiàttino: voce di rimpiattare
rio	ruscello	malvagio (letterario)	località (Livorno)
ripara	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparai	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparammo	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparando	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparano	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparante	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparanti	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparare	aggiustare	proteggere, rifugiarsi
ripararono	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparasse	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparassero	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparassi	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparassimo	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparaste	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparasti	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparata	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparate	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparati	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparato	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparava	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparavamo	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparavano	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparavate	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparavi	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparavo	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparerà	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparerai	riparare: aggiustare	riparare: proteggere, rifugiarsi
ripareranno	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparerebbe	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparerebbero	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparerei	riparare: aggiustare	riparare: proteggere, rifugiarsi
ripareremmo	riparare: aggiustare	riparare: proteggere, rifugiarsi
ripareremo	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparereste	riparare: aggiustare	riparare: proteggere, rifugiarsi
ripareresti	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparerete	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparerò	riparare: aggiustare	riparare: proteggere, rifugiarsi
ripari	riparare: aggiustare	riparare: proteggere, rifugiarsi
ripariamo	riparare: aggiustare	riparare: proteggere, rifugiarsi
ripariate	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparino	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparo	riparare: aggiustare	riparare: proteggere, rifugiarsi
riparò	riparare: aggiustare	riparare: proteggere, rifugiarsi
riposto	riporre: conservare, mettere via, nascondere	appartato, conservato, isolato	località (Catania)
riscossa	riconquista, rivincita, rivolta	riscuotere: incassare, intascare, ottenere
riscosse	riconquista, rivincita, rivolta	riscuotere: incassare, intascare, ottenere
risi	cereale	risata	participio di ridere
riso	cereale	risata	participio di ridere
ritrae	ritrarre: raffigurare	ritrarre: tirare indietro
ritraemmo	ritrarre: raffigurare	ritrarre: tirare indietro
ritraendo	ritrarre: raffigurare	ritrarre: tirare indietro
ritraente	ritrarre: raffigurare	ritrarre: tirare indietro
ritraenti	ritrarre: raffigurare	ritrarre: tirare indietro
ritraesse	ritrarre: raffigurare	ritrarre: tirare indietro
ritraessero	ritrarre: raffigurare	ritrarre: tirare indietro
ritraessi	ritrarre: raffigurare	ritrarre: tirare indietro
ritraessimo	ritrarre: raffigurare	ritrarre: tirare indietro
ritraeste	ritrarre: raffigurare	ritrarre: tirare indietro
ritraesti	ritrarre: raffigurare	ritrarre: tirare indietro
ritraete	ritrarre: raffigurare	ritrarre: tirare indietro
ritraeva	ritrarre: raffigurare	ritrarre: tirare indietro
ritraevamo	ritrarre: raffigurare	ritrarre: tirare indietro
ritraevano	ritrarre: raffigurare	ritrarre: tirare indietro
ritraevate	ritrarre: raffigurare	ritrarre: tirare indietro
ritraevi	ritrarre: raffigurare	ritrarre: tirare indietro
ritraevo	ritrarre: raffigurare	ritrarre: tirare indietro
ritragga	ritrarre: raffigurare	ritrarre: tirare indietro
ritraggano	ritrarre: raffigurare	ritrarre: tirare indietro
ritraggo	ritrarre: raffigurare	ritrarre: tirare indietro
ritraggono	ritrarre: raffigurare	ritrarre: tirare indietro
ritrai	ritrarre: raffigurare	ritrarre: tirare indietro
ritraiamo	ritrarre: raffigurare	ritrarre: tirare indietro
ritraiate	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarrà	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarrai	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarranno	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarre	raffigurare	tirare indietro
ritrarrebbe	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarrebbero	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarrei	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarremmo	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarremo	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarreste	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarresti	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarrete	ritrarre: raffigurare	ritrarre: tirare indietro
ritrarrò	ritrarre: raffigurare	ritrarre: tirare indietro
ritrasse	ritrarre: raffigurare	ritrarre: tirare indietro
ritrassero	ritrarre: raffigurare	ritrarre: tirare indietro
ritrassi	ritrarre: raffigurare	ritrarre: tirare indietro
ritratta	ritrarre: raffigurare	ritrarre: tirare indietro
ritratte	ritrarre: raffigurare	ritrarre: tirare indietro
ritratti	dipinto	ritirato	ritrarre: raffigurare	ritrarre: tirare indietro
ritrattino	ritrattìno (piccolo ritratto)	ritràttino (ritrattare)
ritratto	dipinto	ritirato	ritrarre: raffigurare	ritrarre: tirare indietro
rive	approdo, arenile, bagnasciuga	località (Vercelli)
rivista	periodico	parata militare	rivista (rivedere)
riviste	periodico	parata militare	rivista (rivedere)
rivoli	rigagnolo, rivo, ruscello	località (Torino)
rivolta	sommossa	girata verso
rivolte	sommossa	girata verso
rocca	fortezza	conocchia
rocche	fortezza	conocchia
rodano	rodere: mangiare, mordere, raschiare	località (Milano)
romana	di Roma	stadera	località (Sassari)
rombi	pesce	figura geometrica	rumore
rombo	pesce	figura geometrica	rumore
romeno	della Romania	lingua romena	località (Trento)
roncola	falcetto, ronca	località (Bergamo)
ronzino	ronzìno: brenna, brocco, rozza	rónzino: voce di ronzare
rosa	fiore	colore	squadra	rosa (rodere)
rosate	rosa, roseo	località (Milano)
rose	rodere: mangiare, mordere, raschiare	consumato, corroso, tormentato	località (Cosenza)
rosi	rodere: mangiare, mordere, raschiare	consumato, corroso, tormentato
roso	rodere: mangiare, mordere, raschiare	consumato, corroso, tormentato
rosoli	rosòli: liquori dolci	ròsoli: voce di rosolare
rossa	di colore rosso	comunista	località (Vercelli)
rosta	inferriata	località (Torino)
rotella	piccola ruota	osso del ginocchio	località (Ascoli Piceno)
rotonda	rondò, spartitraffico	armonico, circolare, globulare	località (Potenza)
rotondi	armonico, circolare, globulare	località (Avellino)
rotta	direzione	disfatta	spezzata
rotte	direzione	disfatta	spezzata
rubano	rubare: appropriarsi, carpire, derubare	località (Padova)
rubino	rubìno: corindone	rùbino: voce di rubare
rullino	rullìno: pellicola fotografica	rùllino: voce di rullare
ruoti	ruotare: alternarsi, avvicendarsi, girare	località (Potenza)
russa	della Russia	russa (russare)
russi	della Russia	tu russi	località (Ravenna)
russo	della Russia	io russo
sacco	bisaccia, borsa, gran quantità	località (Salerno)
saggi	prudente, sapiente	prova, scritto, esibizione
saggio	prudente, sapiente	prova, scritto, esibizione
sai	abito monacale, sacco, tonaca	sapere: avere odore, conoscere, essere consapevole
sala	salare: condire con sale	salare: marinare (la scuola)
salai	salare: condire con sale	salare: marinare (la scuola)
salame	insaccato	persona goffa
salami	insaccato	persona goffa
salammo	salare: condire con sale	salare: marinare (la scuola)
salando	salare: condire con sale	salare: marinare (la scuola)
salano	salare: condire con sale	salare: marinare (la scuola)
salante	salare: condire con sale	salare: marinare (la scuola)
salanti	salare: condire con sale	salare: marinare (la scuola)
salare	condire con sale	marinare (la scuola)
salarono	salare: condire con sale	salare: marinare (la scuola)
salassa	salassare: dissanguare, levare sangue, spennare	località (Torino)
salasse	salare: condire con sale	salare: marinare (la scuola)
salassero	salare: condire con sale	salare: marinare (la scuola)
salassi	salare: condire con sale	salare: marinare (la scuola)
salassimo	salare: condire con sale	salare: marinare (la scuola)
salaste	salare: condire con sale	salare: marinare (la scuola)
salasti	salare: condire con sale	salare: marinare (la scuola)
salata	salare: condire con sale	salare: marinare (la scuola)
salate	salare: condire con sale	salare: marinare (la scuola)
salati	salare: condire con sale	salare: marinare (la scuola)
salato	salare: condire con sale	salare: marinare (la scuola)
salava	salare: condire con sale	salare: marinare (la scuola)
salavamo	salare: condire con sale	salare: marinare (la scuola)
salavano	salare: condire con sale	salare: marinare (la scuola)
salavate	salare: condire con sale	salare: marinare (la scuola)
salavi	salare: condire con sale	salare: marinare (la scuola)
salavo	salare: condire con sale	salare: marinare (la scuola)
salda	saldare: attaccare, fissare, incollare	fermo, forte, granitico
saldi	liquidazione, pagamento, pareggio	saldare: attaccare, fissare, incollare	fermo, forte, granitico
saldo	liquidazione, pagamento, pareggio	saldare: attaccare, fissare, incollare	fermo, forte, granitico
sale	stanze	cloruro di sodio	località (Alessandria)
salerà	salare: condire con sale	salare: marinare (la scuola)
salerai	salare: condire con sale	salare: marinare (la scuola)
saleranno	salare: condire con sale	salare: marinare (la scuola)
salerebbe	salare: condire con sale	salare: marinare (la scuola)
salerebbero	salare: condire con sale	salare: marinare (la scuola)
salerei	salare: condire con sale	salare: marinare (la scuola)
saleremmo	salare: condire con sale	salare: marinare (la scuola)
saleremo	salare: condire con sale	salare: marinare (la scuola)
salereste	salare: condire con sale	salare: marinare (la scuola)
saleresti	salare: condire con sale	salare: marinare (la scuola)
salerete	salare: condire con sale	salare: marinare (la scuola)
salerò	salare: condire con sale	salare: marinare (la scuola)
sali	salare: condire con sale	salare: marinare (la scuola)
saliamo	salare: condire con sale	salare: marinare (la scuola)
saliate	salare: condire con sale	salare: marinare (la scuola)
salino	salare: condire con sale	salare: marinare (la scuola)
saliva	secrezione	saliva (salire)
salo	salare: condire con sale	salare: marinare (la scuola)
salò	salare: condire con sale	salare: marinare (la scuola)	località (Brescia)
salsa	brodetto, concentrato, condimento	salato, salino, salmastro
salse	brodetto, concentrato, condimento	salato, salino, salmastro
saluti	cenni di saluto	condizioni di salute
salva	scarica di colpi	mette in salvo
salve	scarica di colpi	mette in salvo	località (Lecce)
salvo	illeso	tranne	io salvo
sandali	calzatura	albero profumato
sandalo	calzatura	albero profumato
saracena	arabo, moro, musulmano	località (Cosenza)
sbarazzino	sbarazzìno: vivace, birichino	sbaràzzino: voce di sbarazzare
scacchiere	tavole da scacchi	settore, ministero inglese
scafati	disinvolto, scaltrito, smaliziato	località (Salerno)
scala	gradini	proporzione	serie musicale	località (Salerno)
scaldino	scaldìno: braciere portatile	scàldino: voce di scaldare
scale	gradini	proporzione	serie musicale
scalea	scalinata monumentale	località (Cosenza)
scali	aeroporto, approdo, banchina	scalare: arrampicarsi, detrarre, inerpicarsi
scalino	condizione, gradino, grado	scalare: arrampicarsi, detrarre, inerpicarsi
scalo	aeroporto, approdo, banchina	scalare: arrampicarsi, detrarre, inerpicarsi
scalpellino	scalpellìno: marmista, tagliapietre	scalpèllino: voce di scalpellare
scampi	crostaceo	salvezza
scampo	crostaceo	salvezza
scanno	panca, scranno, sedia	scannare: sgozzare, trucidare	località (L'Aquila)
scansano	scansare: allontanare, eludere, evitare	località (Grosseto)
scapoli	celibe	io scapolo (cavarsela)	località (Isernia)
scapolo	celibe	io scapolo (cavarsela)
scema	scemare: attenuare, calare, consumare	babbeo, balordo, citrullo
scemi	scemare: attenuare, calare, consumare	babbeo, balordo, citrullo
scemo	scemare: attenuare, calare, consumare	babbeo, balordo, citrullo
scena	ambiente, fondale, luogo	località (Bolzano/Bozen)
scerni	località (Chieti)	voce di scernere
scheggino	scheggiare: crepare, graffiare, rigare	località (Perugia)
schermi	riparo	monitor
schermo	riparo	monitor
sciamano	sciamàno: stregone	sciàmano: voce di sciamare
sconta	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontai	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontammo	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontando	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontano	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontante	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontanti	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontare	ridurre il prezzo	espiare (una pena)
scontarono	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontasse	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontassero	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontassi	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontassimo	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontaste	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontasti	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontata	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontate	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontati	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontato	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontava	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontavamo	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontavano	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontavate	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontavi	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontavo	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconterà	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconterai	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconteranno	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconterebbe	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconterebbero	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconterei	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconteremmo	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconteremo	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontereste	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconteresti	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconterete	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconterò	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconti	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontiamo	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontiate	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontino	scontare: ridurre il prezzo	scontare: espiare (una pena)
sconto	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontò	scontare: ridurre il prezzo	scontare: espiare (una pena)
scontrino	scontrìno: biglietto, bollettino, contrassegno	scóntrino: voce di scontrare
scopa	granata	gioco di carte	scopa (scopare)	località (Vercelli)
scope	granata	gioco di carte	scopa (scopare)
scopi	fine	io scopo (scopare)
scopino	scopìno: spazzolino del water	scòpino: voce di scopare
scopo	fine	io scopo (scopare)
scorrano	scorrere: defluire, leggere rapidamente, passare	località (Lecce)
scorta	provvista	accompagnamento	scorta (scorgere)
scorte	provvista	accompagnamento	scorta (scorgere)
scure	ascia	buie
scuri	accetta, ascia, mannaia	abbronzato, accigliato, ambiguo
secca	banco di sabbia	asciutta	secca (seccare)	seccare: essiccare	seccare: infastidire
seccai	seccare: essiccare	seccare: infastidire
seccammo	seccare: essiccare	seccare: infastidire
seccando	seccare: essiccare	seccare: infastidire
seccano	seccare: essiccare	seccare: infastidire
seccante	seccare: essiccare	seccare: infastidire
seccanti	seccare: essiccare	seccare: infastidire
seccare	essiccare	infastidire
seccarono	seccare: essiccare	seccare: infastidire
seccasse	seccare: essiccare	seccare: infastidire
seccassero	seccare: essiccare	seccare: infastidire
seccassi	seccare: essiccare	seccare: infastidire
seccassimo	seccare: essiccare	seccare: infastidire
seccaste	seccare: essiccare	seccare: infastidire
seccasti	seccare: essiccare	seccare: infastidire
seccata	seccare: essiccare	seccare: infastidire
seccate	seccare: essiccare	seccare: infastidire
seccati	seccare: essiccare	seccare: infastidire
seccato	seccare: essiccare	seccare: infastidire
seccava	seccare: essiccare	seccare: infastidire
seccavamo	seccare: essiccare	seccare: infastidire
seccavano	seccare: essiccare	seccare: infastidire
seccavate	seccare: essiccare	seccare: infastidire
seccavi	seccare: essiccare	seccare: infastidire
seccavo	seccare: essiccare	seccare: infastidire
secche	aridità, banco di sabbia, difficoltà	arido, asciutto, aspro
seccherà	seccare: essiccare	seccare: infastidire
seccherai	seccare: essiccare	seccare: infastidire
seccheranno	seccare: essiccare	seccare: infastidire
seccherebbe	seccare: essiccare	seccare: infastidire
seccherebbero	seccare: essiccare	seccare: infastidire
seccherei	seccare: essiccare	seccare: infastidire
seccheremmo	seccare: essiccare	seccare: infastidire
seccheremo	seccare: essiccare	seccare: infastidire
secchereste	seccare: essiccare	seccare: infastidire
seccheresti	seccare: essiccare	seccare: infastidire
seccherete	seccare: essiccare	seccare: infastidire
seccherò	seccare: essiccare	seccare: infastidire
secchi	recipienti	asciutti	seccare: essiccare	seccare: infastidire
secchiamo	seccare: essiccare	seccare: infastidire
secchiate	seccare: essiccare	seccare: infastidire
secchino	seccare: essiccare	seccare: infastidire
secco	seccare: essiccare	seccare: infastidire
seccò	seccare: essiccare	seccare: infastidire
secondi	unità di tempo	tu secondi
secondino	secondìno (guardia carceraria)	secòndino (assecondare)
secondo	unità di tempo	che segue il primo	conforme a
sedano	ortaggio	sedano (sedare)
sedere	deretano	stare seduto
sedi	agenzia, carreggiata, dimora	sedare: addolcire, alleviare, calmare
segni	accenno, atto, avvertimento	segnare: ammaccare, annotare, appuntare	località (Roma)
seguita	seguìta: voce di seguire	séguita: voce di seguire
seguiti	sèguiti: continuazioni	seguìti: participio di seguire
seguito	seguìto: accompagnamento, ammiratori, approvazione	seguìto: voce di seguire	séguito: voce di seguire
sei	numero	tu sei
selci	selciare: lastricare, pavimentare	località (Rieti)
sellano	sellare: bardare, mettere la sella	località (Perugia)
sellino	sellìno: sedile della bicicletta	sèllino: voce di sellare
seni	petto	insenatura	funzione trigonometrica
seno	petto	insenatura	funzione trigonometrica
seppia	mollusco	colore
seppie	mollusco	colore
sergente	sottufficiale	morsetto
sergenti	sottufficiale	morsetto
seriate	località (Bergamo)	voce di seriare
serie	progressione, raggruppamento, sequela	affidabile, austero, coscienzioso
serino	località (Avellino)	voce di seriare
serra	struttura per piante	stringe
serrata	chiusura, sbarramento, sospensione	serrare: accelerare, chiudere, intensificare	chiuso, incalzante, rapido	località (Reggio Calabria)
serre	struttura per piante	stringe	località (Salerno)
serri	serrare: accelerare, chiudere, intensificare	località (Sud Sardegna)
sesto	che segue il quinto	ordine (rimettere in sesto)	località (Bolzano/Bozen)
sete	tessuti di seta	bisogno di bere
sette	numero	gruppi religiosi
settime	località (Asti)	nome, forma di settima
sfila	sfilare: togliere un filo	sfilare: sfilare in parata
sfilai	sfilare: togliere un filo	sfilare: sfilare in parata
sfilammo	sfilare: togliere un filo	sfilare: sfilare in parata
sfilando	sfilare: togliere un filo	sfilare: sfilare in parata
sfilano	sfilare: togliere un filo	sfilare: sfilare in parata
sfilante	sfilare: togliere un filo	sfilare: sfilare in parata
sfilanti	sfilare: togliere un filo	sfilare: sfilare in parata
sfilare	togliere un filo	sfilare in parata
sfilarono	sfilare: togliere un filo	sfilare: sfilare in parata
sfilasse	sfilare: togliere un filo	sfilare: sfilare in parata
sfilassero	sfilare: togliere un filo	sfilare: sfilare in parata
sfilassi	sfilare: togliere un filo	sfilare: sfilare in parata
sfilassimo	sfilare: togliere un filo	sfilare: sfilare in parata
sfilaste	sfilare: togliere un filo	sfilare: sfilare in parata
sfilasti	sfilare: togliere un filo	sfilare: sfilare in parata
sfilata	sfilare: togliere un filo	sfilare: sfilare in parata
sfilate	sfilare: togliere un filo	sfilare: sfilare in parata
sfilati	sfilare: togliere un filo	sfilare: sfilare in parata
sfilato	sfilare: togliere un filo	sfilare: sfilare in parata
sfilava	sfilare: togliere un filo	sfilare: sfilare in parata
sfilavamo	sfilare: togliere un filo	sfilare: sfilare in parata
sfilavano	sfilare: togliere un filo	sfilare: sfilare in parata
sfilavate	sfilare: togliere un filo	sfilare: sfilare in parata
sfilavi	sfilare: togliere un filo	sfilare: sfilare in parata
sfilavo	sfilare: togliere un filo	sfilare: sfilare in parata
sfilerà	sfilare: togliere un filo	sfilare: sfilare in parata
sfilerai	sfilare: togliere un filo	sfilare: sfilare in parata
sfileranno	sfilare: togliere un filo	sfilare: sfilare in parata
sfilerebbe	sfilare: togliere un filo	sfilare: sfilare in parata
sfilerebbero	sfilare: togliere un filo	sfilare: sfilare in parata
sfilerei	sfilare: togliere un filo	sfilare: sfilare in parata
sfileremmo	sfilare: togliere un filo	sfilare: sfilare in parata
sfileremo	sfilare: togliere un filo	sfilare: sfilare in parata
sfilereste	sfilare: togliere un filo	sfilare: sfilare in parata
sfileresti	sfilare: togliere un filo	sfilare: sfilare in parata
sfilerete	sfilare: togliere un filo	sfilare: sfilare in parata
sfilerò	sfilare: togliere un filo	sfilare: sfilare in parata
sfili	sfilare: togliere un filo	sfilare: sfilare in parata
sfiliamo	sfilare: togliere un filo	sfilare: sfilare in parata
sfiliate	sfilare: togliere un filo	sfilare: sfilare in parata
sfilino	sfilare: togliere un filo	sfilare: sfilare in parata
sfilo	sfilare: togliere un filo	sfilare: sfilare in parata
sfilò	sfilare: togliere un filo	sfilare: sfilare in parata
si	pronome	nota musicale
siano	voce di essere	località (Salerno)
sigillo	bollo, impronta, piombo	sigillare: chiudere, piombare, suggellare	località (Perugia)
signore	donne	uomo, padrone
siluri	proiettile subacqueo	pesce
siluro	proiettile subacqueo	pesce
sinistra	mano sinistra	parte politica	minacciosa
sirena	creatura marina	segnale d'allarme
sirene	creatura marina	segnale d'allarme
siti	luogo	sito internet	situato
sito	luogo	sito internet	situato
slittino	slittìno (piccola slitta)	slìttino (slittare, rinviare)
soave	amabile, armonioso, delicato	località (Verona)
soggetti	argomento	soggetto grammaticale	sottoposto
soggetto	argomento	soggetto grammaticale	sottoposto
soglio	solere: essere abituato, essere solito, usare	località (Asti)
sol	nota musicale	soluzione colloidale
sola	solitaria	imbroglio
sole	astro	solitarie	suole	imbrogli
sollecita	premurosa	voce di sollecitare
solleciti	premurosi	voce di sollecitare
sollecito	sollécito: alacre, pronto, scattante	sollécito: incitamento, invito, richiesta	sollecìto: voce di sollecitare
somma	addizione, complesso, totale	sommare: addizionare, aggiungere, totalizzare	altissimo, eccelso, grandissimo
somme	addizione, complesso, totale	altissimo, eccelso, grandissimo
sommi	sommare: addizionare, aggiungere, totalizzare	altissimo, eccelso, grandissimo
sommo	sommare: addizionare, aggiungere, totalizzare	altissimo, eccelso, grandissimo	località (Pavia)
sonata	composizione	sonata (suonare)
sonate	composizione	sonata (suonare)
sonico	del suono	della velocità del suono	località (Brescia)
sorgono	sorgere: alzarsi, assurgere, drizzarsi	località (Nuoro)
sorsi	assaggio, goccio, sorsata	sorgere: alzarsi, assurgere, drizzarsi
sorso	assaggio, goccio, sorsata	località (Sassari)
sorta	forma, genere, qualità	sorgere: alzarsi, assurgere, drizzarsi	apparso, eretto, innalzato
sorte	caso, destino, fatalità	sorgere: alzarsi, assurgere, drizzarsi	apparso, eretto, innalzato
sorti	caso, destino, fatalità	sorgere: alzarsi, assurgere, drizzarsi	apparso, eretto, innalzato
sospiro	alito, fiato, gemito	sospirare: agognare, anelare, desiderare	località (Cremona)
sostegno	aiuto, appoggio, base	località (Biella)
sottomarini	sommergibile	subacqueo
sottomarino	sommergibile	subacqueo
spagnola	epidemia	della Spagna
spalla	parte del corpo	aiutante del comico
spalle	parte del corpo	aiutante del comico
specchia	località (Lecce)	voce di specchiare
spello	spellare: levar la pelle, pelare, sbucciare	località (Perugia)
sperone	diramazione, prua, rostro	località (Avellino)
spesa	acquisti	costo	spesa (spendere)
spese	acquisti	costo	spesa (spendere)
spessa	addensato, alto, compatto	località (Pavia)
spezzino	spezzìno (della Spezia)	spèzzino (spezzare)
spiano	spiàno: spianata, a tutto spiano	spìano: voce di spiare
spiazzo	largo, piana, pianoro	spiazzare: disorientare	località (Trento)
spiega	spiegare: chiarire	spiegare: distendere (le vele)
spiegai	spiegare: chiarire	spiegare: distendere (le vele)
spiegammo	spiegare: chiarire	spiegare: distendere (le vele)
spiegando	spiegare: chiarire	spiegare: distendere (le vele)
spiegano	spiegare: chiarire	spiegare: distendere (le vele)
spiegante	spiegare: chiarire	spiegare: distendere (le vele)
spieganti	spiegare: chiarire	spiegare: distendere (le vele)
spiegare	chiarire	distendere (le vele)
spiegarono	spiegare: chiarire	spiegare: distendere (le vele)
spiegasse	spiegare: chiarire	spiegare: distendere (le vele)
spiegassero	spiegare: chiarire	spiegare: distendere (le vele)
spiegassi	spiegare: chiarire	spiegare: distendere (le vele)
spiegassimo	spiegare: chiarire	spiegare: distendere (le vele)
spiegaste	spiegare: chiarire	spiegare: distendere (le vele)
spiegasti	spiegare: chiarire	spiegare: distendere (le vele)
spiegata	spiegare: chiarire	spiegare: distendere (le vele)
spiegate	spiegare: chiarire	spiegare: distendere (le vele)
spiegati	spiegare: chiarire	spiegare: distendere (le vele)
spiegato	spiegare: chiarire	spiegare: distendere (le vele)
spiegava	spiegare: chiarire	spiegare: distendere (le vele)
spiegavamo	spiegare: chiarire	spiegare: distendere (le vele)
spiegavano	spiegare: chiarire	spiegare: distendere (le vele)
spiegavate	spiegare: chiarire	spiegare: distendere (le vele)
spiegavi	spiegare: chiarire	spiegare: distendere (le vele)
spiegavo	spiegare: chiarire	spiegare: distendere (le vele)
spiegherà	spiegare: chiarire	spiegare: distendere (le vele)
spiegherai	spiegare: chiarire	spiegare: distendere (le vele)
spiegheranno	spiegare: chiarire	spiegare: distendere (le vele)
spiegherebbe	spiegare: chiarire	spiegare: distendere (le vele)
spiegherebbero	spiegare: chiarire	spiegare: distendere (le vele)
spiegherei	spiegare: chiarire	spiegare: distendere (le vele)
spiegheremmo	spiegare: chiarire	spiegare: distendere (le vele)
spiegheremo	spiegare: chiarire	spiegare: distendere (le vele)
spieghereste	spiegare: chiarire	spiegare: distendere (le vele)
spiegheresti	spiegare: chiarire	spiegare: distendere (le vele)
spiegherete	spiegare: chiarire	spiegare: distendere (le vele)
spiegherò	spiegare: chiarire	spiegare: distendere (le vele)
spieghi	spiegare: chiarire	spiegare: distendere (le vele)
spieghiamo	spiegare: chiarire	spiegare: distendere (le vele)
spieghiate	spiegare: chiarire	spiegare: distendere (le vele)
spieghino	spiegare: chiarire	spiegare: distendere (le vele)
spiego	spiegare: chiarire	spiegare: distendere (le vele)
spiegò	spiegare: chiarire	spiegare: distendere (le vele)
spina	aculeo	presa elettrica	spina dorsale
spine	aculeo	presa elettrica	spina dorsale
spinoso	arduo, astruso, burbero	località (Potenza)
spira	spirare: soffiare (il vento)	spirare: morire
spirai	spirare: soffiare (il vento)	spirare: morire
spirammo	spirare: soffiare (il vento)	spirare: morire
spirando	spirare: soffiare (il vento)	spirare: morire
spirano	spirare: soffiare (il vento)	spirare: morire	località (Bergamo)
spirante	spirare: soffiare (il vento)	spirare: morire
spiranti	spirare: soffiare (il vento)	spirare: morire
spirare	soffiare (il vento)	morire
spirarono	spirare: soffiare (il vento)	spirare: morire
spirasse	spirare: soffiare (il vento)	spirare: morire
spirassero	spirare: soffiare (il vento)	spirare: morire
spirassi	spirare: soffiare (il vento)	spirare: morire
spirassimo	spirare: soffiare (il vento)	spirare: morire
spiraste	spirare: soffiare (il vento)	spirare: morire
spirasti	spirare: soffiare (il vento)	spirare: morire
spirata	spirare: soffiare (il vento)	spirare: morire
spirate	spirare: soffiare (il vento)	spirare: morire
spirati	spirare: soffiare (il vento)	spirare: morire
spirato	spirare: soffiare (il vento)	spirare: morire
spirava	spirare: soffiare (il vento)	spirare: morire
spiravamo	spirare: soffiare (il vento)	spirare: morire
spiravano	spirare: soffiare (il vento)	spirare: morire
spiravate	spirare: soffiare (il vento)	spirare: morire
spiravi	spirare: soffiare (il vento)	spirare: morire
spiravo	spirare: soffiare (il vento)	spirare: morire
spirerà	spirare: soffiare (il vento)	spirare: morire
spirerai	spirare: soffiare (il vento)	spirare: morire
spireranno	spirare: soffiare (il vento)	spirare: morire
spirerebbe	spirare: soffiare (il vento)	spirare: morire
spirerebbero	spirare: soffiare (il vento)	spirare: morire
spirerei	spirare: soffiare (il vento)	spirare: morire
spireremmo	spirare: soffiare (il vento)	spirare: morire
spireremo	spirare: soffiare (il vento)	spirare: morire
spirereste	spirare: soffiare (il vento)	spirare: morire
spireresti	spirare: soffiare (il vento)	spirare: morire
spirerete	spirare: soffiare (il vento)	spirare: morire
spirerò	spirare: soffiare (il vento)	spirare: morire
spiri	spirare: soffiare (il vento)	spirare: morire
spiriamo	spirare: soffiare (il vento)	spirare: morire
spiriate	spirare: soffiare (il vento)	spirare: morire
spirino	spirare: soffiare (il vento)	spirare: morire
spiriti	anima	alcol	arguzia
spirito	anima	alcol	arguzia
spiro	spirare: soffiare (il vento)	spirare: morire
spirò	spirare: soffiare (il vento)	spirare: morire
sporta	borsa, cesta, paniere	sporgere: aggettare, allungare, distendere	allungato, disteso, disteso in fuori
sporte	borsa, cesta, paniere	sporgere: aggettare, allungare, distendere	allungato, disteso, disteso in fuori
spuntino	spuntìno (merenda)	spùntino (spuntare)
squadra	gruppo	strumento da disegno
squadre	gruppo	strumento da disegno
squali	pesce	usuraio
squalo	pesce	usuraio
stadi	impianto sportivo	fase
stadio	impianto sportivo	fase
stagni	specchio d'acqua	metallo	a tenuta
stagno	specchio d'acqua	metallo	a tenuta
stampa	giornali	riproduzione	stampa (stampare)
stampe	giornali	riproduzione	stampa (stampare)
stampella	gruccia per camminare	gruccia per abiti
stampelle	gruccia per camminare	gruccia per abiti
stampino	stampìno: piccolo stampo	stàmpino: voce di stampare
stanzino	stanzìno (ripostiglio)	stànzino (stanziare)
statale	impiegato pubblico	strada statale	dello stato
statali	impiegato pubblico	strada statale	dello stato
stati	nazione	condizione	stato (essere, stare)
stato	nazione	condizione	stato (essere, stare)
stazione	fermata dei treni	posizione del corpo
stazioni	fermata dei treni	posizione del corpo
stazzano	località (Alessandria)	voce di stazzare
stazzona	stazzonare: gualcire, sciupare, spiegazzare	località (Como)
stecca	asta del biliardo	pacchetto di sigarette	nota falsa
stecche	asta del biliardo	pacchetto di sigarette	nota falsa
stecchino	stecchìno: stuzzicadenti	stècchino: voce di steccare
steli	gambi	lapidi
stella	astro, corpo celeste, sole	località (Savona)
stenda	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendano	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stende	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendemmo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendendo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendente	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendenti	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderà	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderai	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderanno	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendere	distendere	abbattere (con un colpo)	redigere
stenderebbe	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderebbero	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderei	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderemmo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderemo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendereste	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderesti	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stenderete	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendesse	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendessero	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendessi	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendessimo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendeste	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendesti	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendete	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendeva	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendevamo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendevano	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendevate	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendevi	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendevo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendi	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendiamo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendiate	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendo	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stendono	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stesa	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stese	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stesero	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stesi	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
steso	stendere: distendere	stendere: abbattere (con un colpo)	stendere: redigere
stesse	stare: abitare, aderire, alloggiare	identico, in persona, proprio
stessi	stare: abitare, aderire, alloggiare	identico, in persona, proprio
stia	gabbia, pollaio	stare: abitare, aderire, alloggiare
stili	modi	stiletti, pennini
stilo	asticella, pugnale	stilare: compilare, redigere, scrivere	località (Reggio Calabria)
stoffa	tessuto	talento
stoffe	tessuto	talento
stracchino	stracchìno: formaggio	stràcchino: voce di straccare
stretta	stretta di mano	angusta	stretta (stringere)
strette	stretta di mano	angusta	stretta (stringere)
stretto	braccio di mare	angusto	stretto (stringere)
striano	striare: listare, rigare	località (Napoli)
stringa	laccio	sequenza di caratteri	stringa (stringere)
striscia	lista sottile	striscia (strisciare)
strozza	fauci, gola	strozzare: bloccare, ostruire, restringere	località (Bergamo)
strozzino	strozzìno: profittatore, sfruttatore, usuraio	stròzzino: voce di strozzare
stufa	apparecchio per scaldare	annoiata
stufe	apparecchio per scaldare	annoiata
stuzzichino	stuzzichìno: cibo appetitoso, leccornia, manicaretto	stùzzichino: voce di stuzzicare
subito	sùbito (immediatamente)	subìto (subire)
succhi	essenza, linfa, liquido	succhiare: assorbire, centellinare, imbeversi
sulla	preposizione articolata	pianta foraggera
suoli	fondo, impiantito, pavimento	solere: essere abituato, essere solito, usare
supino	passivo, riverso, servile	località (Frosinone)
svelta	svellere: allontanare, cancellare, cavare	agile, alacre, celere
svelte	svellere: allontanare, cancellare, cavare	agile, alacre, celere
svelti	svellere: allontanare, cancellare, cavare	agile, alacre, celere
svelto	svellere: allontanare, cancellare, cavare	agile, alacre, celere
svolte	angolo, cambiamento, curva	svolgere: aprire, dipanare, distendere
taglia	misura	ricompensa	taglia (tagliare)
taglie	misura	ricompensa	taglia (tagliare)
talpa	animale	spia infiltrata
talpe	animale	spia infiltrata
tangente	retta	mazzetta
tangenti	retta	mazzetta
tappa	sosta	tappa (tappare)
tappe	sosta	tappa (tappare)
tarano	tarare: graduare, impostare, registrare	località (Rieti)
tarpano	tarpàno: cavallo selvatico	tàrpano: voce di tarpare
tarsia	intarsiatura, intarsio	località (Cosenza)
tartufi	fungo	gelato
tartufo	fungo	gelato
tassi	animale	albero	percentuale
tasso	animale	albero	percentuale
tasti	argomento, bottone, pulsante	tastare: esplorare, palpare, provare
tasto	argomento, bottone, pulsante	tastare: esplorare, palpare, provare
tatto	senso	delicatezza
taverna	bettola, cantina, locanda	località (Catanzaro)
tazza	recipiente	vaso del gabinetto
tazze	recipiente	vaso del gabinetto
telai	macchina per tessere	struttura portante
telaio	macchina per tessere	struttura portante
tele	tessuti, dipinti	televisione
tema	argomento	componimento	tema (temere)
temi	argomento	componimento	tema (temere)
tempera	temperare: fare la punta alla matita	temperare: moderare
temperai	temperare: fare la punta alla matita	temperare: moderare
temperammo	temperare: fare la punta alla matita	temperare: moderare
temperando	temperare: fare la punta alla matita	temperare: moderare
temperano	temperare: fare la punta alla matita	temperare: moderare
temperante	temperare: fare la punta alla matita	temperare: moderare
temperanti	temperare: fare la punta alla matita	temperare: moderare
temperare	fare la punta alla matita	moderare
temperarono	temperare: fare la punta alla matita	temperare: moderare
temperasse	temperare: fare la punta alla matita	temperare: moderare
temperassero	temperare: fare la punta alla matita	temperare: moderare
temperassi	temperare: fare la punta alla matita	temperare: moderare
temperassimo	temperare: fare la punta alla matita	temperare: moderare
temperaste	temperare: fare la punta alla matita	temperare: moderare
temperasti	temperare: fare la punta alla matita	temperare: moderare
temperata	temperare: fare la punta alla matita	temperare: moderare
temperate	temperare: fare la punta alla matita	temperare: moderare
temperati	temperare: fare la punta alla matita	temperare: moderare
temperato	temperare: fare la punta alla matita	temperare: moderare
temperava	temperare: fare la punta alla matita	temperare: moderare
temperavamo	temperare: fare la punta alla matita	temperare: moderare
temperavano	temperare: fare la punta alla matita	temperare: moderare
temperavate	temperare: fare la punta alla matita	temperare: moderare
temperavi	temperare: fare la punta alla matita	temperare: moderare
temperavo	temperare: fare la punta alla matita	temperare: moderare
tempererà	temperare: fare la punta alla matita	temperare: moderare
tempererai	temperare: fare la punta alla matita	temperare: moderare
tempereranno	temperare: fare la punta alla matita	temperare: moderare
tempererebbe	temperare: fare la punta alla matita	temperare: moderare
tempererebbero	temperare: fare la punta alla matita	temperare: moderare
tempererei	temperare: fare la punta alla matita	temperare: moderare
tempereremmo	temperare: fare la punta alla matita	temperare: moderare
tempereremo	temperare: fare la punta alla matita	temperare: moderare
temperereste	temperare: fare la punta alla matita	temperare: moderare
tempereresti	temperare: fare la punta alla matita	temperare: moderare
tempererete	temperare: fare la punta alla matita	temperare: moderare
tempererò	temperare: fare la punta alla matita	temperare: moderare
temperi	temperare: fare la punta alla matita	temperare: moderare
temperiamo	temperare: fare la punta alla matita	temperare: moderare
temperiate	temperare: fare la punta alla matita	temperare: moderare
temperino	temperare: fare la punta alla matita	temperare: moderare
tempero	temperare: fare la punta alla matita	temperare: moderare
temperò	temperare: fare la punta alla matita	temperare: moderare
tempi	durata	condizioni atmosferiche	tempo verbale
tempo	durata	condizioni atmosferiche	tempo verbale
tenda	tendaggio	riparo da campeggio
tende	tendaggi, ripari	tende (tendere)
tendine	piccole tende	fascio fibroso
tenere	tenére: verbo, stringere, avere	tènere: affettuose, morbide
tenore	voce maschile	contenuto, livello
tenori	voce maschile	contenuto, livello
tergo	dietro, dorso, schiena	tergere: detergere, nettare, pulire
terni	località (Terni)	nome, forma di terno
terrazzo	balconata, balcone, ballatoio	località (Verona)
terrei	tèrrei: del colore della terra	terrèi: voce di tenere
tersa	tergere: detergere, nettare, pulire	limpido, lindo, netto
terse	tergere: detergere, nettare, pulire	limpido, lindo, netto
tersi	tergere: detergere, nettare, pulire	limpido, lindo, netto
terso	tergere: detergere, nettare, pulire	limpido, lindo, netto
terzo	altro, estraneo, terza parte	località (Alessandria)
tesa	falda del cappello	tirata
tese	falde di cappello	tirate	tese (tendere)
tesero	tendere: aspirare, distendere, mirare	località (Trento)
tesi	dissertazione	tirati
testa	capo	testa (testare)
teste	capi	testimone
testi	scritti	testimoni
testo	contenuto, documento, elaborato	testare: controllare, mettere alla prova, provare
tifo	malattia	passione sportiva
timbri	bollo	qualità del suono
timbro	bollo	qualità del suono
tirano	tirare: aspirare, attrarre, gettare	località (Sondrio)
tirata	boccata, faticata, filippica	tirare: aspirare, attrarre, gettare	avaro, disteso, gretto
tirate	boccata, faticata, filippica	tirare: aspirare, attrarre, gettare	avaro, disteso, gretto
tirati	tirare: aspirare, attrarre, gettare	avaro, disteso, gretto
tirato	tirare: aspirare, attrarre, gettare	avaro, disteso, gretto
titoli	intestazione	titolo di borsa	qualifica
titolo	intestazione	titolo di borsa	qualifica
tocchi	colpo, impronta, maneggiamento	toccare: colpire, competere, dovere	ammaccato, bizzarro, guasto
tocco	colpo, impronta, maneggiamento	toccare: colpire, competere, dovere	ammaccato, bizzarro, guasto
tombolo	località (Padova)	voce di tombolare
toppa	pezza	buco della serratura
toppe	pezza	buco della serratura
torce	cero, fiaccola, pila	torcere: attorcere, attorcigliare, avvolgere
tori	animale	segno zodiacale	solido
tornata	competizione, seduta, sessione	tornare: diventare, essere, fare ritorno	località (Cremona)
torni	macchine utensili	periodi (torno di tempo)
torno	tornare: diventare, essere, fare ritorno	località (Como)
toro	animale	segno zodiacale	solido	località (Campobasso)
torre	costruzione	pezzo degli scacchi
torretta	località (Palermo)	nome comune
torri	costruzione	pezzo degli scacchi
torrioni	fortezza, mastio, torre	località (Avellino)
torsi	busto, mozzicone, torace	torcere: attorcere, attorcigliare, avvolgere
torta	dolce	ritorta
torte	dolce	ritorta
torti	ingiustizia	ritorto
torto	ingiustizia	ritorto
tortora	colomba	località (Cosenza)
toscana	regione italiana	nome comune
tosto	tostare: abbrustolire, arrostire, biscottare	abbrustolito, audace, breve	immediatamente, presto, rapidamente
tradotta	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradotte	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradotti	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradotto	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduca	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducano	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduce	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducemmo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducendo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducente	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducenti	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducesse	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducessero	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducessi	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducessimo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduceste	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducesti	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducete	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduceva	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducevamo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducevano	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducevate	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducevi	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducevo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduci	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduciamo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduciate	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traduco	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traducono	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurrà	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurrai	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurranno	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurre	volgere in un'altra lingua	condurre (un detenuto)
tradurrebbe	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurrebbero	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurrei	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurremmo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurremo	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurreste	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurresti	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurrete	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradurrò	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradusse	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradussero	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
tradussi	tradurre: volgere in un'altra lingua	tradurre: condurre (un detenuto)
traffichi	tràffichi: commerci	traffìchi: voce di trafficare
traffichino	traffichìno: maneggione	traffìchino: voce di trafficare
trama	intreccio del racconto	ordito	trama (tramare)
trame	intreccio del racconto	ordito	trama (tramare)
tramezzino	tramezzìno: panino, sandwich, tartina	tramèzzino: voce di tramezzare
tramonti	cessazione, crepuscolo, decadenza	tramontare: calare, decadere, declinare	località (Salerno)
tramonto	calar del sole	declino	io tramonto
trapani	perforatrice, succhiello, trivella	trapanare: bucare, forare, perforare	località (Trapani)
tratta	cambiale	commercio di persone	tratta (trattare)
tratte	cambiale	commercio di persone	tratta (trattare)
tratti	linea, segmento	tirato
trattino	trattìno: lineetta, piccolo tratto	tràttino: voce di trattare
tratto	linea, segmento	tirato
travagliato	travagliare: addolorare, affaticare, affliggere	località (Brescia)
trebbiano	trebbiàno: vitigno	trébbiano: voce di trebbiare
trina	gala, merletto, pizzo	tripartito, triplice, triplo
trine	gala, merletto, pizzo	tripartito, triplice, triplo
trinità	dogma cristiano	terna	località (Cuneo)
trino	tripartito, triplice, triplo	località (Vercelli)
troia	bagascia, baldracca, meretrice	località (Foggia)
tromba	strumento	tornado
trombe	strumento	tornado
trombone	strumento	fanfarone
tromboni	strumento	fanfarone
trovo	trovare: accorgersi, afferrare, arguire	località (Pavia)
tuba	buccina, ottone, tromba	tubare: amoreggiare, filare, flirtare
tubi	canna, collettore, condotto	tubare: amoreggiare, filare, flirtare
tubino	tubìno (abito, bombetta)	tùbino (tubare)
tubo	canna, collettore, condotto	tubare: amoreggiare, filare, flirtare
tufo	peperino, piperino, travertino	località (Avellino)
turate	turare: chiudere, intasare, occludere	località (Como)
turbina	turbìna: centrifuga, motore, propulsore	tùrbina: voce di turbinare
turbine	macchine rotanti	vortice
turca	della Turchia	gabinetto alla turca
turi	turare: chiudere, intasare, occludere	località (Bari)
ultimo	conclusione finale, limite, momento finale	ultimare: cessare, compiere, completare	conclusivo, decisivo, definitivo	località (Bolzano/Bozen)
urbana	beneducato, cittadino, civico	località (Padova)
uscio	entrata, porta, soglia	località (Genova)
vagheggino	vagheggìno: nome	vaghéggino: voce di vagheggiare
vaglia	assegno, titolo di credito	vagliare: considerare, esaminare, mondare	località (Firenze)
vaie	località (Torino)	aggettivo, forma di vaio
vale	addio (latino)	vale (valere)
valenza	valore	capacità di combinarsi degli atomi	località (Alessandria)
vallata	valle	località (Avellino)
valli	vallate	fortificazioni
valuta	moneta	stima
valute	moneta	stima
vani	stanza, cavità	inutile
vano	stanza, cavità	inutile
varano	varàno: rettile	vàrano: voce di varare
vari	battesimo, convalida, inaugurazione	varare: approvare, convalidare, finire	dissimile, disuguale, diverso
vasto	ampio, aperto, arioso	località (Chieti)
vedette	sentinelle	attrici famose
veglie	conversazione, nottata, serata	località (Lecce)
veglio	vegliare: assistere, aver cura, badare	località (Biella)
vela	imbarcazione, velatura	velare: coprire, dissimulare, nascondere
vena	vaso sanguigno	ispirazione	filone
vene	vaso sanguigno	ispirazione	filone
veneto	del Veneto	dialetto veneto	regione italiana
veneziana	tenda a lamelle	di Venezia	dolce
veneziane	tenda a lamelle	di Venezia	dolce
venti	numero	correnti d'aria
verbale	resoconto scritto	a voce
verbali	resoconto scritto	a voce
verbi	parte del discorso	parola divina
verbo	parte del discorso	parola divina
vergato	vergare: listare, rigare, scrivere	località (Bologna)
vermiglio	rosso	località (Trento)
versa	versare: far scorrere (un liquido)	versare: pagare, depositare
versai	versare: far scorrere (un liquido)	versare: pagare, depositare
versammo	versare: far scorrere (un liquido)	versare: pagare, depositare
versando	versare: far scorrere (un liquido)	versare: pagare, depositare
versano	versare: far scorrere (un liquido)	versare: pagare, depositare
versante	versare: far scorrere (un liquido)	versare: pagare, depositare
versanti	versare: far scorrere (un liquido)	versare: pagare, depositare
versare	far scorrere (un liquido)	pagare, depositare
versarono	versare: far scorrere (un liquido)	versare: pagare, depositare
versasse	versare: far scorrere (un liquido)	versare: pagare, depositare
versassero	versare: far scorrere (un liquido)	versare: pagare, depositare
versassi	versare: far scorrere (un liquido)	versare: pagare, depositare
versassimo	versare: far scorrere (un liquido)	versare: pagare, depositare
versaste	versare: far scorrere (un liquido)	versare: pagare, depositare
versasti	versare: far scorrere (un liquido)	versare: pagare, depositare
versata	versare: far scorrere (un liquido)	versare: pagare, depositare
versate	versare: far scorrere (un liquido)	versare: pagare, depositare
versati	versare: far scorrere (un liquido)	versare: pagare, depositare
versato	versare: far scorrere (un liquido)	versare: pagare, depositare
versava	versare: far scorrere (un liquido)	versare: pagare, depositare
versavamo	versare: far scorrere (un liquido)	versare: pagare, depositare
versavano	versare: far scorrere (un liquido)	versare: pagare, depositare
versavate	versare: far scorrere (un liquido)	versare: pagare, depositare
versavi	versare: far scorrere (un liquido)	versare: pagare, depositare
versavo	versare: far scorrere (un liquido)	versare: pagare, depositare
verserà	versare: far scorrere (un liquido)	versare: pagare, depositare
verserai	versare: far scorrere (un liquido)	versare: pagare, depositare
verseranno	versare: far scorrere (un liquido)	versare: pagare, depositare
verserebbe	versare: far scorrere (un liquido)	versare: pagare, depositare
verserebbero	versare: far scorrere (un liquido)	versare: pagare, depositare
verserei	versare: far scorrere (un liquido)	versare: pagare, depositare
verseremmo	versare: far scorrere (un liquido)	versare: pagare, depositare
verseremo	versare: far scorrere (un liquido)	versare: pagare, depositare
versereste	versare: far scorrere (un liquido)	versare: pagare, depositare
verseresti	versare: far scorrere (un liquido)	versare: pagare, depositare
verserete	versare: far scorrere (un liquido)	versare: pagare, depositare
verserò	versare: far scorrere (un liquido)	versare: pagare, depositare
versi	righe di poesia	richiami degli animali	tu versi	versare: far scorrere (un liquido)	versare: pagare, depositare
versiamo	versare: far scorrere (un liquido)	versare: pagare, depositare
versiate	versare: far scorrere (un liquido)	versare: pagare, depositare
versino	versare: far scorrere (un liquido)	versare: pagare, depositare
verso	riga di poesia	direzione	verso (preposizione)	io verso	versare: far scorrere (un liquido)	versare: pagare, depositare
versò	versare: far scorrere (un liquido)	versare: pagare, depositare
vespa	insetto	scooter
vespe	insetto	scooter
vettore	grandezza	compagnia di trasporto
vettori	grandezza	compagnia di trasporto
via	strada	lontano
viale	strada alberata, via alberata	località (Asti)
vicari	delegato, rappresentante, sostituto	località (Palermo)
vicoli	stradetta, viottolo, viuzza	località (Pescara)
vigevano	vigere: avere effetto, avere forza, essere in vigore	località (Pavia)
vigile	agente	attento
vigili	agente	attento
villette	località (Verbano-Cusio-Ossola)	nome, forma di villetta
vinci	vincere: aggiudicarsi, battere, guadagnare	località (Firenze)
viola	fiore	strumento	colore	viola (violare)	località (Cuneo)
viole	fiore	strumento	colore	viola (violare)
violino	violìno: strumento	vìolino: voce di violare
visone	mammifero	pelliccia	località (Alessandria)
vista	senso	panorama	vista (vedere)
viste	panorami	viste (vedere)
visti	permessi d'ingresso	visti (vedere)
visto	permesso d'ingresso	visto (vedere)
vita	attività, biografia, cintura	località (Trapani)
vite	pianta dell'uva	elemento filettato	vite (vita)
viti	pianta dell'uva	elemento filettato	vite (vita)
vittoria	affermazione, alloro, conquista	località (Ragusa)
vocale	lettera	della voce
vocali	lettera	della voce
voga	costume, entusiasmo, moda	vogare: pagaiare, remare
volano	volàno: badminton, impulso	vólano: voce di volare	località (Trento)
volante	sterzo	che vola	volantino
volanti	sterzo	che vola	volantino
volgo	folla, massa, plebe	volgere: capovolgere, dirigere, girare
volta	occasione	soffitto curvo	girata
voltaggio	forza elettromotrice, tensione	località (Alessandria)
volte	occasioni	soffitti curvi	girate
volti	viso	volto (volgere)
volto	viso	volto (volgere)
voltolino	voltolìno: uccello palustre	vòltolino: voce di voltolare
volturino	località (Foggia)	voce di volturare
voluta	arabesca, circonvoluzione, giravolta	volere: ambire, aspirare, bramare
zampino	zampìno: piccola zampa	zàmpino: voce di zampare
zecca	officina delle monete	acaro
zecche	officina delle monete	acaro
zeppa	bietta, cavicchio, conio	carico, colmo, pieno
zeppe	bietta, cavicchio, conio	carico, colmo, pieno
zeri	niente, nulla	località (Massa-Carrara)
zoccoli	calzatura	unghia del cavallo	base del muro
zoccolo	calzatura	unghia del cavallo	base del muro
zone	area, fascia, fetta	località (Brescia)
zucca	ortaggio	testa
zucche	ortaggio	testa
zuccherino	zuccherìno: confetto	zùccherino: voce di zuccherare
zuppa	barba, brodetto, confusione	bagnato, grondante, imbevuto
zuppe	barba, brodetto, confusione	bagnato, grondante, imbevuto
