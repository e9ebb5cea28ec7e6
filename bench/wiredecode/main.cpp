// Decoding a large stock answer into DataTable next to a plain simdjson DOM parse of the
// same bytes, and what whole calls of the remote layer cost on loopback.
#include "StockTable.h"

#include <Connection.h>
#include <TServerMethods1Client.h>
#include <WireReader.h>
#include <WireWriter.h>

#include <httplib.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Times in microseconds: the median run and the fastest run.
struct Figures {
    double median;
    double best;
};

// Microseconds per run over many runs, after a few warm-up runs.
Figures measure(int runs, const std::function<void()> &work) {
    // Three untimed warm-up runs keep first-call costs out of the figures.
    for (int i = 0; i < 3; ++i)
        work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // After the ascending sort the middle element is the median (the upper middle for an even
    // count) and the first is the best. runs must be at least 1, since an empty vector would be
    // indexed.
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

void print(const char *what, Figures f) {
    std::printf("%-44s median %10.1f us   best %10.1f us\n", what, f.median, f.best);
}

// Serves the stock answer and a one-number answer on loopback.
class LoopbackServer {
public:
    // The body is copied into a std::string that the handler captures by value, so the handler
    // does not depend on tableBody's lifetime.
    explicit LoopbackServer(const QByteArray &tableBody) {
        const std::string table = tableBody.toStdString();
        // Turns off Nagle's algorithm so that small answers are not held back on loopback.
        m_server.set_tcp_nodelay(true);
        // Paths are matched as regular expressions, so any POST whose path contains SepetVer2 gets
        // the same table whatever its arguments.
        m_server.Post(".*SepetVer2.*", [table](const httplib::Request &, httplib::Response &r) {
            r.set_content(table, "application/json");
        });
        m_server.Post(".*AcilisReklamAdet.*", [](const httplib::Request &, httplib::Response &r) {
            r.set_content("{\"result\":[3]}", "application/json");
        });
        // Binds to a port the system chooses, on loopback only; listening then runs on its own
        // thread.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits until the server runs, so the first call cannot arrive before it listens.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    // stop makes listen_after_bind return, so the join finishes before m_server is destroyed.
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

} // namespace

int main() {
    constexpr int rows = 3000;
    const DataTable table = stockTable(rows);
    // The same bytes are timed by both decoders and served by the loopback server.
    const QByteArray body = WireWriter().add(table).resultBody();
    std::printf("stock answer: %d rows x 35 columns, %lld bytes\n\n", rows,
                static_cast<long long>(body.size()));

    simdjson::dom::parser parser;
    const Figures dom = measure(200, [&] {
        simdjson::dom::element doc;
        // get returns an error code; a failed parse aborts instead of being timed.
        if (parser.parse(body.constData(), size_t(body.size())).get(doc))
            std::abort();
    });
    const Figures decode = measure(200, [&] {
        // A decode that loses rows aborts the run, and the check also makes the result used.
        const DataTable table = WireReader::fromResultBody(body).table(0);
        if (table.rowCount() != rows)
            std::abort();
    });
    print("simdjson DOM parse", dom);
    print("decode into DataTable", decode);
    std::printf("%-44s %.2fx (goal <= 2x)\n", "decode / simdjson (median)",
                decode.median / dom.median);
    // The server's side of the same answer.
    print("encode from DataTable", measure(200, [&] {
              // Each encoding must come out at the length of the first one.
              if (WireWriter().add(table).resultBody().size() != body.size())
                  std::abort();
          }));
    std::printf("\n");

    LoopbackServer server(body);
    Connection connection;
    connection.setHostName(QStringLiteral("127.0.0.1"));
    connection.setPort(server.port());
    connection.open();
    TServerMethods1Client proxy(connection);
    // One connection is opened once and reused, so only the request and the answer are timed; the
    // next figure opens and closes a connection on every run.
    print("call on an open connection (Integer)", measure(2000, [&] { proxy.AcilisReklamAdet(); }));
    print("open + call + close (Integer)", measure(1000, [&] {
              Connection c;
              c.setHostName(QStringLiteral("127.0.0.1"));
              c.setPort(server.port());
              c.open();
              TServerMethods1Client(c).AcilisReklamAdet();
              c.close();
          }));
    // Fewer runs, since each carries the whole 3000-row table. The argument 1001 does not change
    // the answer, because the handler sends the same body for any request.
    print("call on an open connection (stock table)", measure(100, [&] { proxy.SepetVer2(1001); }));
    return 0;
}
