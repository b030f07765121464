// The Italian table of the catalogue: the program's texts as it has always shown them. The
// screen's texts are the calendar's own; the rest is UTF-8.
#include "texts/catalogue.h"

namespace texts {
namespace {

// Constant data that other code reads by position or by name, so edits must keep its shape.
// monthNames packs twelve names of nine characters each, padded with blanks; weekday lists start
// at Sunday; styles, indictions, feasts and Roman days are indexed by their enums' values; article
// pairs hold the plain form, then the elided one. Names in braces, such as {word}, are slots for
// Filled: a translated or reworded text may move them, but must spell them as the callers do. The
// designated fields must follow the order in which Catalogue declares them, or the table does not
// compile.
constexpr Catalogue kItalian = {
    .calendar =
        {
            .monthNames = "GENNAIO  FEBBRAIO MARZO    APRILE   MAGGIO   GIUGNO   LUGLIO   AGOSTO   "
                          "SETTEMBREOTTOBRE  NOVEMBRE DICEMBRE ",
            .months = {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio",
                       "agosto", "settembre", "ottobre", "novembre", "dicembre"},
            .weekdays = {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì",
                         "sabato"},
            .weekdayHeads = {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"},
            .compactHeads = {"Do", "Lu", "Ma", "Me", "Gi", "Ve", "Sa"},
            .eraSuffixes = " a.C. d.C.",
            .beforeChristLetter = "A",
            .afterChristLetter = "D",
            .the = {"il ", "l'"},
            .to = {"al ", "all'"},
            .from = {"dal ", "dall'"},
            .elidingDays = {8, 11},  // otto, undici
            .firstOfMonth = "1º",
            .julian = "giuliano",
            .gregorian = "gregoriano",
        },
    .screen =
        {
            .title = "Calendario perpetuo valido dal 4713 a.C.  al 3000 d.C.",
            .monthHint = "(Inserisci le prime tre lettere del nome del mese)",
            .yearZeroHint = "(L'anno storico 0 non esiste: inserisci Anno: 1 Epoca: A)",
            .escHint = "(Premi <Esc> per uscire)",
            .monthLabel = "Mese: ",
            .yearLabel = "Anno: ",
            .eraLabel = "Epoca: ",
            .eraHint = "(D=d.C. A=a.C.)",
            .reformUntil = "Giuliano fino ",
            .reformThen = " e gregoriano ",
            .reformEnd = ".",
            .julianThroughout = "Calendario giuliano in tutto l'intervallo.",
            .gregorianThroughout = "Calendario gregoriano prolettico in tutto l'intervallo.",
            .tooSmall = {"Finestra troppo piccola: servono almeno 80 colonne per 24 righe, ora "
                         "{size}",
                         "Finestra troppo piccola ({size}): servono almeno 80x24",
                         "Servono 80x24, ora {size}"},
            .wayOut = "Esc per uscire",
        },
    .terminal =
        {
            .notTerminals = "l'ingresso e l'uscita standard devono essere un terminale",
            .inputUnreadable = "l'ingresso standard non si può leggere",
            .outputUnwritable = "l'uscita standard non si può scrivere",
            .notOneTerminal = "l'ingresso e l'uscita standard devono essere lo stesso terminale",
            .termUnset = "la variabile TERM non è impostata",
            .unknownTerminal = "terminale \"{term}\" sconosciuto",
            .noCursorMotion = "il terminale \"{term}\" non sa spostare il cursore",
        },
    .printed =
        {
            .easter = "Pasqua: ",
            .inForce = "Calendario in vigore: ",
            .dayNumber = "Giorno giuliano: ",
            .dayOfYear = "Giorno dell'anno: ",
            .otherCalendar = " nel calendario ",
        },
    .documents =
        {
            .romanMonths = {"Ian.", "Feb.", "Mart.", "Apr.", "Mai.", "Iun.", "Iul.", "Aug.",
                            "Sept.", "Oct.", "Nov.", "Dec."},
            .quintilis = "Quint.",
            .sextilis = "Sext.",
            .romanDays = {"Kal.", "Non.", "Id."},
            .romanDayLatin = {{{"kalendas", "kalendis"}, {"nonas", "nonis"}, {"idus", "idibus"}}},
            .anteDiem = "a.d.",
            .pridie = "prid.",
            .bissextile = "bis",
            .romanDayNames = {"calende", "none", "idi"},
            .of = {"di ", "d'"},
            .styles = {"comune", "natività", "fiorentino", "pisano", "veneto", "bizantino"},
            .styleNames = {"comune", "della Natività", "fiorentino", "pisano", "veneto",
                           "bizantino"},
            .nativityPlain = "nativita",
            .spellingsOr = " o ",
            .indictions = {"romana", "greca", "bedana"},
            .feasts = {"Settuagesima", "Mercoledì delle Ceneri", "Domenica delle Palme",
                       "Giovedì santo", "Venerdì santo", "Pasqua", "Lunedì dell'Angelo",
                       "Ascensione", "Pentecoste", "Santissima Trinità", "Corpus Domini"},
            .isoWeek = "Settimana ISO: ",
            .proleptic = " (calcolata sulla data gregoriana prolettica)",
            .romanDate = "Data romana: ",
            .indiction = "Indizione: ",
            .indictionsLabel = "Indizioni: ",
            .style = "Stile ",
            .feast = "Festa mobile: ",
            .letter = "Lettera domenicale: ",
            .letters = "Lettere domenicali: ",
            .lettersThen = ", poi ",
            .goldenNumber = "Numero d'oro: ",
            .orthodoxEaster = "Pasqua ortodossa: {date} ({julian} nel calendario giuliano)",
        },
    .messages =
        {
            .usageStart =
                "Uso: calendario [OPZIONI]\n"
                "     calendario [OPZIONI] MESE ANNO [EPOCA]\n"
                "     calendario [OPZIONI] ANNO [EPOCA]\n"
                "     calendario [OPZIONI] GIORNO MESE ANNO [EPOCA]\n"
                "     calendario [OPZIONI] [a.d.] [N|prid] kal|non|id MESE ANNO [EPOCA]\n"
                "     calendario [OPZIONI] --gg N\n"
                "Calendario perpetuo per il terminale, dal 4713 a.C. al 3000 d.C. Senza una\n"
                "data, mostra un mese alla volta, scelto nel modulo: mese, anno ed epoca; se\n"
                "l'ingresso o l'uscita standard non è un terminale, stampa il mese corrente.\n"
                "Il calendario è giuliano fino al 4 ottobre 1582 e gregoriano dal 15 ottobre,\n"
                "se --riforma non sceglie un altro passaggio.\n"
                "Tasti: Invio accetta il campo e passa al seguente, Esc torna al precedente (e\n"
                "dal mese esce); Sinistra e Destra spostano il cursore, Ins passa\n"
                "dall'inserimento alla sovrascrittura e viceversa, Canc e Backspace cancellano.\n"
                "Con una data stampa il calendario, senza bisogno di un terminale; su un\n"
                "terminale che lo permette, il giorno di oggi è in video inverso:\n"
                "  calendario ott 1582   il mese (MESE: gen feb mar apr mag giu lug ago set ott\n"
                "                        nov dic o il nome intero, in minuscolo o in maiuscolo,\n"
                "                        o un numero da 1 a 12)\n"
                "  calendario 1582       l'anno, tre mesi per riga, con la Pasqua, le feste\n"
                "                        mobili, la Pasqua ortodossa, la lettera domenicale,\n"
                "                        il numero d'oro e l'indizione\n"
                "  calendario 44 A       l'anno 44 a.C. (EPOCA: D per d.C., il valore\n"
                "                        predefinito, o A per a.C.; ANNO da 1 a 3000 d.C. o da\n"
                "                        1 a 4713 a.C.)\n"
                "  calendario 4 10 1582  il giorno: giorno della settimana, calendario in\n"
                "                        vigore, giorno giuliano, giorno dell'anno e la stessa\n"
                "                        data nell'altro calendario; poi la settimana ISO, la\n"
                "                        data romana, le indizioni, l'anno in ogni stile, la\n"
                "                        festa mobile, la lettera domenicale e il numero d'oro\n"
                "  calendario VIII kal feb 1266\n"
                "                        un giorno scritto alla romana: a.d. N (in cifre romane)\n"
                "                        o prid prima di kal, non o id (con o senza punti), il\n"
                "                        mese anche latino (ian feb mart apr mai iun iul aug\n"
                "                        sept oct nov dec), l'anno quello del documento\n"
                "Opzioni (anche unite, come -m3w, e quelle lunghe abbreviate, come --rif):\n"
                "  -m, --lunedi   settimane che iniziano di lunedì, in stampa e sullo schermo\n"
                "  -w, --settimane\n"
                "                 il numero della settimana ISO accanto a ogni settimana\n"
                "                 stampata; le settimane iniziano allora di lunedì\n"
                "  -3             il mese prima, il mese e il mese dopo, affiancati: del mese\n"
                "                 dato o di quello corrente (gennaio 4713 a.C. e dicembre\n"
                "                 3000 d.C. senza il mese fuori dall'intervallo)\n"
                "  -1             un solo mese, nella griglia: quello dato o quello corrente\n"
                "  --stile S      l'anno di un giorno come lo scrive un documento nello stile S,\n"
                "                 mostrato col suo anno comune: comune (dal 1º gennaio),\n"
                "                 {nativity} (dal 25 dicembre), fiorentino (dal 25\n"
                "                 marzo successivo), pisano (dal 25 marzo precedente),\n"
                "                 veneto (dal 1º marzo), bizantino (dal 1º settembre)\n"
                "  --gg N         il giorno con numero giuliano N, da 0 a 2817152\n"
                "  --riforma R    il passaggio dal calendario giuliano al gregoriano (anche con\n"
                "                 la variabile CALENDARIO_RIFORMA): il codice di un paese, una\n"
                "                 data AAAA-MM-GG (il primo giorno gregoriano, dal 1582-10-15\n"
                "                 al 3000-12-31), giuliano o gregoriano (un solo calendario).\n"
                "                 I paesi, con l'ultimo giorno giuliano e il primo gregoriano:\n",
            .usageEnd = "  -h, --help     mostra questo aiuto ed esce\n"
                        "      --version  mostra la versione e la licenza ed esce\n"
                        "  --             quel che segue è una data, non un'opzione\n"
                        "Il manuale completo: man calendario\n",
            .reformTableThen = ", poi ",
            .licence = "Copyright (c) 2026 gli autori di calendario\n"
                       "Licenza MIT: è software libero, senza alcuna garanzia.\n",
            .usageHint = " (per l'uso: calendario --help)",
            .badOption = "opzione non riconosciuta \"{word}\"",
            .ambiguousOption = "opzione ambigua \"{word}\": può essere {names}",
            .missingValue = "manca il valore di {option}",
            .unwantedValue = "l'opzione {option} non accetta un valore",
            .monthsWantMonth = "{option} accetta solo un mese con il suo anno, o nessuna data",
            .tooManyWords = "troppi argomenti: \"{word}\" in più",
            .missingYear = "manca l'anno dopo il mese \"{word}\"",
            .badEra = "epoca non valida \"{word}\": A (a.C.) o D (d.C.)",
            .yearNotDigits = "anno non valido \"{word}\": si scrive in cifre, da 1 a 3000 d.C. o "
                             "da 1 a 4713 a.C.",
            .yearZero = "anno non valido \"{word}\": l'anno 0 non esiste (1 a.C. si scrive 1 A)",
            .yearOutOfRange = "anno fuori dall'intervallo \"{word}\": con l'epoca {range}",
            .yearsBeforeChrist = "A va da 1 a 4713",
            .yearsAfterChrist = "D va da 1 a 3000",
            .badMonth = "mese non riconosciuto \"{word}\": gen feb mar apr mag giu lug ago set ott "
                        "nov dic, il nome intero o da 1 a 12",
            .badDay = "giorno non valido \"{word}\": deve essere un numero da 1 a 31",
            .dayPastMonth = "giorno non valido \"{word}\": {month} {year} finisce {last}",
            .dayDropped = "{day} {month} {year} non esiste: {before} segue {after}",
            .badReform = "riforma non riconosciuta \"{value}\" (si accettano: {codes}; una data "
                         "AAAA-MM-GG dal 1582-10-15 al 3000-12-31; giuliano; gregoriano)",
            .badReformDate = "data della riforma non valida \"{value}\": si scrive AAAA-MM-GG, "
                             "un giorno che esiste, dal 1582-10-15 al 3000-12-31",
            .writeFailed = "impossibile scrivere sull'uscita standard: {reason}",
            .closedPipe = "chi legge ha chiuso la pipe",
            .noSpace = "non c'è più spazio sul dispositivo",
            .outputClosed = "è chiusa",
            .inputOutputError = "errore di ingresso/uscita",
            .badStyle = "stile non riconosciuto \"{word}\" (si accettano: {styles})",
            .styleNeedsADay = "--stile vale solo con un giorno (GIORNO MESE ANNO): l'anno di uno "
                              "stile sta a cavallo di due anni comuni",
            .styleWithDayNumber = "--stile non va con --gg: un giorno giuliano non ha un anno "
                                  "scritto in uno stile",
            .styledYearOutOfRange = "anno fuori dall'intervallo: {date} nello stile {style} "
                                    "cade nell'anno {modern} in stile comune, e il calendario "
                                    "va dal 4713 a.C. al 3000 d.C.",
            .styledYears = "{letter} va da 1 a {last}",
            .badDayNumber = "giorno giuliano non valido \"{word}\": deve essere un numero da 0 a "
                            "{last}",
            .dayNumberWithDate = "--gg non va con una data: \"{word}\" in più",
            .notANumeral = "data romana non valida: \"{word}\" non è un numero romano (come "
                           "VIII) né prid",
            .noRomanDay = "data romana non valida: al posto di \"{word}\" ci vuole kal, non o id",
            .anteDiemCount = "data romana non valida: i giorni si contano da III in su (il giorno "
                             "prima si scrive prid, il giorno stesso senza numero)",
            .missingMonth = "manca il mese dopo \"{word}\"",
            .badMonthOrLatin = "mese non riconosciuto \"{word}\": gen feb mar apr mag giu lug "
                               "ago set ott nov dic, o ian feb mart apr mai iun iul aug sept "
                               "oct nov dec",
            .badRomanDate = "data romana non valida \"{word}\": {why}",
            .bissextileOutOfPlace = "bis si scrive solo in a.d. bis VI Kal. Mart.",
            .bissextileInCommonYear = "a.d. bis VI Kal. Mart. c'è solo negli anni bisestili",
            .romanCountTooLong = "prima delle {days} i giorni vanno da a.d. {longest} a prid.",
        },
};

}  // namespace

// The single access point to the texts: MonthWord, DayAfter and the functions of the document
// words all read through it. It returns the same constant table on each call, with no state to set
// up first, so it can be called at any moment, even while other static objects are being
// initialised. The table lives as long as the program, so callers may keep references to its parts
// and views of its texts without copying them.
const Catalogue& Shown() {
  return kItalian;
}

// Builds the result in one pass from left to right: literal stretches are copied, and each {name}
// gives way to the value paired with that name. With letter as "A" and last as "4713", "{letter}
// va da 1 a {last}" becomes "A va da 1 a 4713". The returned string owns its characters, so the
// views in values need to last only for the call. The order of the pairs need not follow the order
// of the slots, one pair may fill several slots, and a pair whose name the text lacks is ignored.
std::string Filled(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string filled;
  // Index in text of the first character not yet copied to filled. Everything before it has been
  // dealt with, and this holds at each turn of the loop and at both exits, which is why the copy
  // after the loop can start from it.
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    // No slot remains, so the rest is plain text. Leaving without moving at hands that rest to the
    // copy after the loop; a text without any braces comes through here on the first turn and is
    // returned unchanged.
    if (open == std::string_view::npos) {
      break;
    }
    // The search starts at the opening brace, so a stray "}" earlier in the text is ordinary text.
    // The first closing brace ends the slot, and braces do not nest: in "{a {word}" the name is "a
    // {word", which matches no plain key, so the inner slot is not filled either.
    const std::size_t close = text.find('}', open);
    // An opening brace that is never closed is not a slot. Since at still stands before it, the
    // final copy writes the brace and all that follows it as they are, together with the literal
    // text in front.
    if (close == std::string_view::npos) {
      break;
    }
    // The name without its braces. In "{letter} va da 1 a {last}" the first slot has open 0 and
    // close 7, so the name is the 6 characters from index 1. The match is exact: a blank inside
    // the braces or a capital makes another name. "{}" gives an empty name, which only an empty
    // key would match.
    const std::string_view name = text.substr(open + 1, close - open - 1);
    // The literal stretch between the previous slot and this one goes in before the value, to keep
    // the order of the text. In the same example the second slot opens at 19 with at at 8, so the
    // 11 characters of " va da 1 a " are copied; for the first slot the stretch is empty.
    filled += text.substr(at, open - at);
    // Kept apart from the value itself, because an empty value is a legitimate one: it makes the
    // slot vanish, whereas a name not found leaves the slot in the text.
    bool known = false;
    // A plain search in the order given, repeated for each slot, which suits the handful of pairs
    // a message takes. If a name is given twice, the first pair wins, as the loop stops there.
    for (const auto& [key, value] : values) {
      if (key == name) {
        filled += value;
        known = true;
        break;
      }
    }
    // A slot without a value is copied with both its braces, hence the + 1 in the length: for
    // "{letter}" that is 7 + 1 - 0, 8 characters. A misspelt name therefore shows up in the
    // message instead of silently leaving a gap, and braces that were meant literally survive.
    if (!known) {
      filled += text.substr(open, close + 1 - open);
    }
    // Moves past the closing brace in the text, not in the result, so an inserted value is never
    // searched for slots: a typed word that itself reads "{word}" is shown as typed. As at grows
    // on every turn that gets here, the loop must end.
    at = close + 1;
  }
  // Copies what follows the last slot, or the whole remainder after either break. When the text
  // ends with a slot, at equals its size (25 in the example above), for which substr gives an
  // empty view; only a larger index would throw, and at never exceeds the size. An empty text
  // skips the loop and comes out empty.
  filled += text.substr(at);
  return filled;
}

}  // namespace texts
