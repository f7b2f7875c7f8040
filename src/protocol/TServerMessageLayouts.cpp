/*
 * Fills the reader table, indexed directly by message code; a taken slot is refused and keeps its
 * first reader.
 */
#include "TServerMessageLayouts.h"
#include <stdexcept>
#include <string>

namespace velmo::protocol {

void TServerMessageLayouts::addEnvelopeReader(quint8 code, TEnvelopeReader reader)
{
    if (m_Readers[code] != nullptr) {
        throw std::logic_error("two layouts for server message code " + std::to_string(code));
    }
    m_Readers[code] = reader;
}

} // namespace velmo::protocol
