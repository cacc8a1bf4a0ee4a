/*
 * Compares names as Unicode text without case, then by bytes to break ties.
 */
#include "widgets/FileNameOrder.h"

#include "widgets/AnsiText.h"

namespace morvex {

bool FileNameLess(const std::string& a, const std::string& b) {
    const int order = QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

}  // namespace morvex
