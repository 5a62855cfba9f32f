mora	frutto del rovo	ritardo in un pagamento	donna dai capelli scuri
prato	distesa d'erba	località (Prato)
àncora	àncora: ferro della nave	ancóra: di nuovo
vuota
buchi		foro		mancanza
