#pragma once
// The package reader's own texts, UTF-8 here, in Russian; Translate gives one in the interface language.

#include "platform/Translation.h"

namespace morvex::packagetext {

// A blob whose length is below zero: no writer makes one, so the package is damaged. The package's file, then the
// reader's fixed failure text.
inline constexpr char kNegativeBlobLength[] =
    MORVEX_TEXT("morvex", "Пакет %s повреждён: длина блока данных в нём меньше нуля (%s). Соберите пакет заново.");

}  // namespace morvex::packagetext
