// The official MCP SDK client as an AI application holds it: it starts "CLIENT --mcp" with the
// SDK's default environment, connects, prints one JSON line with the server and its tool names,
// and stays connected until its standard input ends. Then it closes and prints "closed".
//   node sdk_session.mjs CLIENT
import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StdioClientTransport } from "@modelcontextprotocol/sdk/client/stdio.js";

const transport = new StdioClientTransport({ command: process.argv[2], args: ["--mcp"], stderr: "pipe" });
const client = new Client({ name: "sdk-session", title: "SDK Session", version: "1.0.0" });
const report = {};
try {
  await client.connect(transport);
  report.server = client.getServerVersion();
  report.tools = (await client.listTools()).tools.map((tool) => tool.name);
} catch (error) {
  report.error = String(error);
}
console.log(JSON.stringify(report));
process.stdin.resume();
await new Promise((resolve) => process.stdin.on("end", resolve));
await client.close();
console.log("closed");
process.exit(0);
