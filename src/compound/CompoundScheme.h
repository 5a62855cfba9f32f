// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

//! The compound games: the ways two words (the parts) make a third (the total).
enum class CompoundScheme : std::uint8_t {
    Sciarada,         //!< X / Y = XY
    Incatenata,       //!< XZ / ZY = XZY
    Alterna,          //!< X1X2 / Y1Y2 = X1Y1X2Y2
    Incastro,         //!< X1X2 / Y = X1YX2
    Intarsio,         //!< X1…Xk / Y1…Yk-1 = X1Y1X2…Yk-1Xk, k from 3 to 6
    Lucchetto,        //!< XZ / ZY = XY
    Riflesso,         //!< XZ / Z'Y = XY, Z' being Z reversed
    Cerniera,         //!< ZX / YZ = XY
    Biscarto,         //!< X1ZX2 / Y1ZY2 = X1X2Y1Y2 (iniziale and finale included)
    BiscartoIniziale, //!< ZX / ZY = XY
    BiscartoFinale,   //!< XZ / YZ = XY
};

/*!
    What the finders show of each scheme: the name the command line takes and
    each line of a search over every scheme starts with, the title, the formula
    and an example. A word written as pieces is their concatenation; every piece
    is non-empty, except that in the biscarto the pieces beside Z may be empty
    as long as each part keeps a piece besides Z.
*/
namespace CompoundSchemes {

inline constexpr int kCount = 11;

//! Every scheme, in the order the finders offer them.
constexpr std::array<CompoundScheme, kCount> all()
{
    return {
        CompoundScheme::Sciarada,         CompoundScheme::Incatenata,    CompoundScheme::Alterna,
        CompoundScheme::Incastro,         CompoundScheme::Intarsio,      CompoundScheme::Lucchetto,
        CompoundScheme::Riflesso,         CompoundScheme::Cerniera,      CompoundScheme::Biscarto,
        CompoundScheme::BiscartoIniziale, CompoundScheme::BiscartoFinale};
}

//! "sciarada", "incatenata", …, "biscarto-iniziale", "biscarto-finale".
QString name(CompoundScheme scheme);
//! "sciarada incatenata", "lucchetto riflesso", "biscarto iniziale", ….
QString title(CompoundScheme scheme);
//! "XZ / ZY = XZY", ….
QString formula(CompoundScheme scheme);
//! "marmo / occhio = marmocchio", ….
QString example(CompoundScheme scheme);
//! The scheme of a name as name() gives it.
std::optional<CompoundScheme> fromName(QStringView name);
//! Whether the parts share a piece Z, shown on each line.
bool hasKey(CompoundScheme scheme);

//! Fewest and most pieces of the intarsio's first part (its k).
inline constexpr int kMinPieces = 3;
inline constexpr int kMaxPieces = 6;

} // namespace CompoundSchemes
