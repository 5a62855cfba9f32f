// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundScheme.h"

namespace {

// Keeps the fixed texts of the compound games in one table and turns a scheme into a QString, or a
// name back into its scheme. The table is indexed by the enumeration's numeric value, so a new
// scheme needs its row at the same position as its enumerator. fromName() goes the other way by
// comparing the names in turn, while hasKey() answers from a switch, apart from the table.
struct SchemeText
{
    const char *name;
    const char *title;
    const char *formula;
    const char *example;
};

// In the order of the enumeration. UTF-8.
constexpr SchemeText kTexts[CompoundSchemes::kCount] = {
    {"sciarada", "sciarada", "X / Y = XY", "bara / onda = baraonda"},
    {"incatenata", "sciarada incatenata", "XZ / ZY = XZY", "marmo / occhio = marmocchio"},
    {"alterna", "sciarada alterna", "X1X2 / Y1Y2 = X1Y1X2Y2", "bici / lana = bilancia"},
    {"incastro", "incastro", "X1X2 / Y = X1YX2", "suora / peri = superiora"},
    {"intarsio", "intarsio", "X1X2…Xk / Y1…Yk−1 = X1Y1X2…Yk−1Xk", "eco / nomi = encomio"},
    {"lucchetto", "lucchetto", "XZ / ZY = XY", "mais / sale = maiale"},
    {"riflesso", "lucchetto riflesso", "XZ / Z′Y = XY", "spia / aiola = spola"},
    {"cerniera", "cerniera", "ZX / YZ = XY", "rete / stare = testa"},
    {"biscarto", "biscarto", "X1ZX2 / Y1ZY2 = X1X2Y1Y2", "pavoni / covo = panico"},
    {"biscarto-iniziale", "biscarto iniziale", "ZX / ZY = XY", "cane / cara = nera"},
    {"biscarto-finale", "biscarto finale", "XZ / YZ = XY", "minio / golfo = minigolf"},
};

const SchemeText &texts(CompoundScheme scheme)
{
    return kTexts[int(scheme)];
}

} // namespace

namespace CompoundSchemes {

QString name(CompoundScheme scheme)
{
    return QString::fromUtf8(texts(scheme).name);
}

QString title(CompoundScheme scheme)
{
    return QString::fromUtf8(texts(scheme).title);
}

QString formula(CompoundScheme scheme)
{
    // The formulas hold characters such as … and ′, so they must be decoded as UTF-8.
    return QString::fromUtf8(texts(scheme).formula);
}

QString example(CompoundScheme scheme)
{
    return QString::fromUtf8(texts(scheme).example);
}

std::optional<CompoundScheme> fromName(QStringView name)
{
    for (const CompoundScheme scheme : all()) {
        // The match is exact, case included: "Sciarada" gives nullopt.
        if (name == QLatin1StringView(texts(scheme).name))
            return scheme;
    }
    return std::nullopt;
}

bool hasKey(CompoundScheme scheme)
{
    switch (scheme) {
    case CompoundScheme::Sciarada:
    case CompoundScheme::Alterna:
    case CompoundScheme::Incastro:
    case CompoundScheme::Intarsio:
        return false;
    // A scheme added to the enumeration counts as having a piece Z unless it is listed above.
    default:
        return true;
    }
}

} // namespace CompoundSchemes
