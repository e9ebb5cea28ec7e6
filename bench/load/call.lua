-- One call of the wire protocol for wrk: a POST of a method path with a body and an optional
-- session, on kept connections or, with "close", on a new connection per call as the client
-- makes them. Prints one RESULT line that bench/load/run reads.
--
--   wrk ... -s call.lua URL -- PATH BODYFILE|- SESSION|- [close]
local request_bytes

function init(args)
    local path, body_file, session, mode = args[1], args[2], args[3], args[4]
    local body = ""
    if body_file and body_file ~= "-" then
        local f = assert(io.open(body_file, "rb"))
        body = f:read("*a")
        f:close()
    end
    local headers = {
        ["Content-Type"] = "text/plain;charset=UTF-8",
        ["Accept"] = "application/json",
    }
    if session and session ~= "-" then
        headers["Pragma"] = "dssession=" .. session
    end
    if mode == "close" then
        headers["Connection"] = "close"
    end
    request_bytes = wrk.format("POST", path, headers, body)
end

function request()
    return request_bytes
end

function done(summary, latency, requests)
    local e = summary.errors
    io.write(string.format(
        "RESULT rps=%.0f p50=%.2f p99=%.2f connect=%d read=%d write=%d status=%d timeout=%d\n",
        summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
        latency:percentile(99) / 1000, e.connect, e.read, e.write, e.status, e.timeout))
end
