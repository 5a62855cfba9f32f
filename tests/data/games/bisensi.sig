ancora	àncora: ferro della nave	ancóra: di nuovo
pesca	pèsca: frutto del pesco	pésca: il pescare
porta	apertura per entrare	voce di portare
riso	cereale	voce di ridere
