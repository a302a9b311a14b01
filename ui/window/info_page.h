// SPDX-License-Identifier: GPL-3.0-or-later
// The info page's picture: its rich text in the window's language, typeset at
// any scale.
#pragma once

#include <QImage>
#include <QSize>

#include "ui/settings/translations.h"

class QLabel;
class QTextDocument;

namespace korvando {

constexpr QSize InfoPictureSize{761, 581};  // at 1 : 1

// The info page: its rich text from the built-in page of the language.
void LoadInfoPage(QTextDocument& document, Language language = CurrentLanguage());
// That text laid out into the info picture; at a device scale s the picture
// is round(761 s) × round(581 s) pixels, the text typeset at that resolution.
QImage RenderInfoPicture(QTextDocument& document, double scale = 1.0);

// Shows the info page in `image` at `zoom`, typeset at the device scale of
// the image's screen; its text is also the picture's description for a
// screen reader.
void ShowInfoPicture(QLabel& image, double zoom);

}  // namespace korvando
