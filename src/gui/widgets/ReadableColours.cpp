#include "gui/widgets/ReadableColours.h"

#include <QAbstractItemView>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace morvex {

namespace {

constexpr double kReadableContrast = 4.5;
const char* const kDesignedStyleSheet = "morvexDesignedStyleSheet";

double Channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) + 0.0722 * Channel(rgb.blueF());
}

// A style sheet's text colour ("color: rgb(0, 81, 0)" or "color: maroon"), not its background-color.
const QRegularExpression& TextColourRule() {
    static const QRegularExpression rule(QStringLiteral("(?<![-\\w])color\\s*:\\s*([^;]+?)\\s*(;|$)"));
    return rule;
}

QColor ParseColour(const QString& text) {
    static const QRegularExpression rgb(QStringLiteral("^rgb\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)$"));
    const QRegularExpressionMatch match = rgb.match(text);
    if (match.hasMatch()) {
        return QColor(std::clamp(match.captured(1).toInt(), 0, 255), std::clamp(match.captured(2).toInt(), 0, 255),
                      std::clamp(match.captured(3).toInt(), 0, 255));
    }
    return QColor::fromString(text);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    // A light background keeps the colours as designed.
    if (Luminance(background) > 0.18 || ContrastRatio(colour, background) >= kReadableContrast) return colour;
    const QColor hsl = colour.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    for (float lightness = hsl.lightnessF(); lightness < 1.0F; lightness += 0.02F) {
        const QColor lighter = QColor::fromHslF(hue, saturation, lightness).toRgb();
        if (ContrastRatio(lighter, background) >= kReadableContrast) return lighter;
    }
    return QColor(Qt::white);
}

void MakeStyleSheetColoursReadable(QWidget& root) {
    const QPalette& palette = root.palette();
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        QVariant designed = widget->property(kDesignedStyleSheet);
        if (!designed.isValid()) {
            if (!TextColourRule().match(widget->styleSheet()).hasMatch()) {
                // A style sheet of fonts only keeps the palette it was polished with: polished again, it takes the
                // new text colour.
                if (!widget->styleSheet().isEmpty()) {
                    widget->style()->unpolish(widget);
                    widget->style()->polish(widget);
                }
                continue;
            }
            designed = widget->styleSheet();
            widget->setProperty(kDesignedStyleSheet, designed);
        }
        QString sheet = designed.toString();
        const QRegularExpressionMatch match = TextColourRule().match(sheet);
        const QColor colour = ParseColour(match.captured(1));
        if (!colour.isValid()) continue;
        const QColor background =
            palette.color(qobject_cast<QAbstractItemView*>(widget) != nullptr ? QPalette::Base : QPalette::Window);
        sheet.replace(match.capturedStart(1), match.capturedLength(1), ReadableOn(colour, background).name());
        if (sheet != widget->styleSheet()) widget->setStyleSheet(sheet);
    }
}

}  // namespace morvex
