// The languages of the review: those of every page people read.
#pragma once

#include "recognisers/common/language.h"

namespace sheetreview {

using recognisers::in;
using recognisers::Language;
using recognisers::languageCode;
using recognisers::Phrase;

}  // namespace sheetreview
