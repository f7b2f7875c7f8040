#pragma once
#include <ostream>
#include <string>
#include <vector>
#include <QByteArray>

namespace velmo::protocol::test {

/// One server message as the wire carries it (code first) and the payload expected from it,
/// in the protobuf text format. The translator starts with its initial map centre.
struct TServerMessageVector
{
    std::string m_Label;
    QByteArray m_Bytes;
    std::string m_Payload;
    /// The extension that carries the payload when it differs from the code.
    int m_Extension = 0;
};

inline void PrintTo(const TServerMessageVector &vector, std::ostream *stream)
{
    *stream << vector.m_Label;
}

std::vector<TServerMessageVector> loginMessageVectors();
std::vector<TServerMessageVector> mapMessageVectors();
std::vector<TServerMessageVector> creatureMessageVectors();
std::vector<TServerMessageVector> playerMessageVectors();
std::vector<TServerMessageVector> chatMessageVectors();
std::vector<TServerMessageVector> itemMessageVectors();
std::vector<TServerMessageVector> marketMessageVectors();
std::vector<TServerMessageVector> storeMessageVectors();
std::vector<TServerMessageVector> serviceMessageVectors();
std::vector<TServerMessageVector> dialogMessageVectors();

/// Every table above, for the tests that run over all of them.
std::vector<TServerMessageVector> allServerMessageVectors();

} // namespace velmo::protocol::test
