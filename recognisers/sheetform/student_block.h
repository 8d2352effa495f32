#pragma once

#include <vector>

#include "recognisers/sheetform/form_layout.h"

namespace sheetform {

// The labels "Imię i nazwisko", "Nr albumu" and "Podpis" at the top of the column right of the
// answers; on a blank form each with a line to write on, on a per-student form only the
// signature's (the name and album number are printed under their labels by addStudent).
void addStudentLabels(const TextSetter& setter, const FormWording& wording, FormKind kind,
                      FormLayout& layout);

// The student's first name and surname (on up to three lines, in the largest size that fits)
// and album number, under the labels of a per-student form. Throws std::invalid_argument when
// they do not fit even in the smallest size.
void addStudent(const TextSetter& setter, const scoring::Student& student,
                std::vector<PlacedText>& texts);

}  // namespace sheetform
