-- Reads the data set the way a plain Lua reader would, in one process, and
-- times whole passes. Runs under lua5.4 and luajit.
--
-- usage: <lua> load_data_set.lua LIST_FILE [PASSES] [WARMUPS] [COUNTS_OUT]
--   LIST_FILE: one line per file, "<kind> <path>", kind = table | text | settings
--   PASSES:    timed passes (default 21), WARMUPS: untimed passes first (default 3)
--   COUNTS_OUT: if given, writes "<name> <count>" for every table and text table
--               (rows of a table, keys of a text table) for checking.
--
-- One pass, for every file: read its bytes, compile and run it in a fresh
-- environment table, then for a configuration table build one index: a map
-- from the value of the first head column to its row. Text tables are already
-- keyed; the settings file needs nothing more. Nothing is checked.
--
-- The data of a pass is kept until the next pass replaces it, so (as in the
-- library's benchmark loop, which frees each loaded set inside the timed loop)
-- the collector's work on the previous pass falls inside the timed passes.
-- Timer: os.clock (process CPU time, user + system). With one pinned thread
-- and the files in the page cache this is the wall time; under LuaJIT a
-- monotonic wall clock is read too, through ffi, as a cross-check.

local list_file, passes, warmups, counts_out = arg[1], tonumber(arg[2] or 21), tonumber(arg[3] or 3), arg[4]
assert(list_file, "usage: load_data_set.lua LIST_FILE [PASSES] [WARMUPS] [COUNTS_OUT]")

local files = {}
for line in io.lines(list_file) do
  local kind, path = line:match("^(%S+)%s+(.+)$")
  if kind then
    local name = path:match("([^/]+)$")
    files[#files + 1] = { kind = kind, path = path, name = name }
  end
end

local wall = nil
if jit then
  local ok, ffi = pcall(require, "ffi")
  if ok then
    ffi.cdef [[
      typedef struct { long tv_sec; long tv_nsec; } gd_timespec;
      int clock_gettime(int clk_id, gd_timespec *tp);
    ]]
    local ts = ffi.new("gd_timespec")
    wall = function()
      ffi.C.clock_gettime(1, ts) -- CLOCK_MONOTONIC
      return tonumber(ts.tv_sec) + tonumber(ts.tv_nsec) * 1e-9
    end
  end
end

local setfenv = setfenv
local fixed_files = {}
local function compile(source, chunkname, env)
  if setfenv then -- LuaJIT / 5.1: compile, then give the chunk its environment
    local fn, err = loadstring(source, chunkname)
    if not fn then error(err) end
    return setfenv(fn, env)
  end
  local fn, err = load(source, chunkname, "t", env)
  if not fn then
    -- `goto` became a reserved word in Lua 5.2; one shipped text table uses
    -- it as a key. Quote such keys and compile again (inside the timing).
    local fixed, n = source:gsub("(\n%s*)goto(%s*=)", '%1["goto"]%2')
    if n > 0 then
      fixed_files[chunkname] = true
      fn, err = load(fixed, chunkname, "t", env)
    end
    if not fn then error(err) end
  end
  return fn
end

local open = io.open
local match = string.match

-- One whole pass; returns what it loaded so that it stays alive.
local function pass()
  local loaded = {}
  for i = 1, #files do
    local f = files[i]
    local h = assert(open(f.path, "rb"))
    local source = h:read("*a")
    h:close()
    local env = {}
    compile(source, "@" .. f.name, env)()
    if f.kind == "table" then
      local rows = env[f.name]
      local key = match(source, "^%-%- head: ([%w_]+)")
      local index = {}
      local n = #rows
      if n > 0 and rows[1][key] == nil then key = "_" .. key end
      for r = 1, n do
        local row = rows[r]
        index[row[key]] = row
      end
      loaded[i] = { rows = rows, index = index }
    else
      loaded[i] = env
    end
  end
  return loaded
end

local function median(t)
  local s = {}
  for i = 1, #t do s[i] = t[i] end
  table.sort(s)
  local n = #s
  if n % 2 == 1 then return s[(n + 1) / 2] end
  return (s[n / 2] + s[n / 2 + 1]) / 2
end

local keep
for _ = 1, warmups do keep = pass() end

local cpu, walls = {}, {}
for p = 1, passes do
  local c0, w0 = os.clock(), wall and wall()
  keep = pass()
  local c1, w1 = os.clock(), wall and wall()
  cpu[p] = (c1 - c0) * 1e3
  if wall then walls[p] = (w1 - w0) * 1e3 end
end

-- A second series with a full collection before each pass, outside the
-- timing: the pass then pays only for what it builds itself.
local cpu_clean = {}
for p = 1, passes do
  keep = nil
  collectgarbage("collect")
  local c0 = os.clock()
  keep = pass()
  cpu_clean[p] = (os.clock() - c0) * 1e3
end

local bytes, tables, texts = 0, 0, 0
for i = 1, #files do
  local h = open(files[i].path, "rb")
  bytes = bytes + h:seek("end")
  h:close()
  if files[i].kind == "table" then tables = tables + 1 elseif files[i].kind == "text" then texts = texts + 1 end
end

if counts_out then
  local out = assert(open(counts_out, "w"))
  for i = 1, #files do
    local f, l = files[i], keep[i]
    if f.kind == "table" then
      local indexed = 0
      for _ in pairs(l.index) do indexed = indexed + 1 end
      out:write(("%s %d %d\n"):format(f.name, #l.rows, indexed))
    elseif f.kind == "text" then
      local t, n = l[f.name], 0
      for _ in pairs(t) do n = n + 1 end
      out:write(("%s %d\n"):format(f.name, n))
    end
  end
  out:close()
end

local mem_kb = collectgarbage("count")
local fixed_list = {}
for name in pairs(fixed_files) do fixed_list[#fixed_list + 1] = name:sub(2) end
print(("engine=%s files=%d (tables %d, texts %d) bytes=%d passes=%d warmups=%d"):format(
  jit and jit.version or _VERSION, #files, tables, texts, bytes, passes, warmups))
print(("median_ms=%.3f min_ms=%.3f max_ms=%.3f (os.clock, previous pass collected inside the timing)"):format(
  median(cpu), math.min((table.unpack or unpack)(cpu)), math.max((table.unpack or unpack)(cpu))))
if wall then print(("wall_median_ms=%.3f (monotonic clock, same passes)"):format(median(walls))) end
print(("clean_heap_median_ms=%.3f (full collection before each pass, not timed)"):format(median(cpu_clean)))
print(("heap_kb_after=%.0f"):format(mem_kb))
if #fixed_list > 0 then
  print(("goto_keys_quoted_in=%s (compiled twice in every pass)"):format(table.concat(fixed_list, ",")))
end
