#include "board/FormulaPicture.h"
#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"

// The board draws a formula from a symbol of the library and a number from a picture's name.
int fuzzFormulaPicture(const std::uint8_t *data, std::size_t size) {
    const QString text = Cp1252::decode(fuzzInput(data, size));
    fuzzCheck(renderFormulaPicture(text).size() == QSize(80, 33), "a formula picture is 80 x 33 pixels");
    fuzzCheck(renderNumberPicture(text.toInt()).size() == QSize(33, 33),
              "a number picture is 33 x 33 pixels");
    return 0;
}
