// controls/frame: line elements.
#include "controls/frame/border_line.h"

BorderLineElement::~BorderLineElement() = default;

// Indexes that get no element stay nullptr, because the array is zero-initialised. A list of five
// leaves elements 6 to 12 to be skipped.
BorderLineArray::BorderLineArray(std::initializer_list<BorderLineElement *> elements)
{
    int index = 1;
    for (BorderLineElement *element : elements) {
        if (index > elementCount)
            break;
        setElement(index++, element);
    }
}

BorderLineElement *BorderLineArray::element(int index) const
{
    if (index < 1 || index > elementCount)
        return nullptr;
    return elements_[size_t(index - 1)];
}

void BorderLineArray::setElement(int index, BorderLineElement *element)
{
    if (index < 1 || index > elementCount)
        return;
    // Storing nullptr removes an element, and an index outside 1 to 12 is ignored.
    elements_[size_t(index - 1)] = element;
}
